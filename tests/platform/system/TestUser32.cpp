// A library standing in for user32 in tests: it exports one function.

extern "C" __attribute__((visibility("default"))) int MessageBoxA(void*, const char*, const char*, unsigned)
{
    return 1;
}
