#include "platform/system/Library.h"
#include "platform/system/VersionRecord.h"

// kernel32.dll: the system library whose version and library functions the OS
// version control names. Each does what the platform's own does (VersionRecord.h,
// Library.h); a library handle is a Library of this one.

#define KERNEL32_EXPORT extern "C" __attribute__((visibility("default")))

using platform::system::Library;

KERNEL32_EXPORT int GetVersionExA(platform::system::VersionRecord* record)
{
    return record && platform::system::get_version_ex(*record) ? 1 : 0;
}

KERNEL32_EXPORT void* LoadLibraryExA(const char* file_name, void* /*file*/, unsigned flags)
{
    if (!file_name)
        return nullptr;
    Library library = platform::system::load_library_ex(file_name, flags);
    return library ? new Library(std::move(library)) : nullptr;
}

KERNEL32_EXPORT void* GetProcAddress(void* module, const char* name)
{
    if (!module || !name)
        return nullptr;
    return static_cast<Library*>(module)->proc_address(name);
}

KERNEL32_EXPORT int FreeLibrary(void* module)
{
    if (!module)
        return 0;
    delete static_cast<Library*>(module);
    return 1;
}
