// A library standing in for kernel32 in tests: it exports the four functions
// of that name that the OS version control relies on.

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

TEST_EXPORT int GetVersionExA(void*)
{
    return 1;
}

TEST_EXPORT void* LoadLibraryExA(const char*, void*, unsigned)
{
    return nullptr;
}

TEST_EXPORT void* GetProcAddress(void*, const char*)
{
    return nullptr;
}

TEST_EXPORT int FreeLibrary(void*)
{
    return 1;
}
