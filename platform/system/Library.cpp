/*
 * Implements Library on dlfcn. load_library_ex resolves a name to a native file, adding ".dll"
 * when needed and searching the system folder first. It then either dlopens the file or only reads
 * its ExportTable, as the flag says. A Library holds either the dlopen handle or the export table:
 * exports consults whichever is present, proc_address needs the handle, and free releases both. A
 * move leaves the source empty, so only one owner calls dlclose.
 */
#include "platform/system/Library.h"

#include "platform/files/DrivePath.h"
#include "platform/system/SystemFolder.h"

#include <dlfcn.h>
#include <link.h>
#include <filesystem>
#include <sys/stat.h>
#include <utility>

namespace platform::system {

namespace {

bool is_separator(char c)
{
    return c == '\\' || c == '/';
}

// The name with the default extension: ".dll" added when its last component
// has no point, a trailing point dropped.
std::string with_default_extension(std::string_view file_name)
{
    std::string name(file_name);
    // "name." becomes "name" with no extension added.
    if (!name.empty() && name.back() == '.') {
        name.pop_back();
        return name;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (is_separator(name[i]))
            start = i + 1;
    }
    // The point is searched only after the last separator: "a.b\kernel32" gets ".dll", while
    // "x.dat" is left as it is.
    if (name.find('.', start) == std::string::npos)
        name += ".dll";
    return name;
}

bool is_plain_file(const std::string& native)
{
    struct stat status {};
    return stat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The native file that name stands for, empty when there is none.
std::string find_library(const std::string& name)
{
    bool has_folder = files::is_drive_path(name);
    for (char c : name)
        has_folder = has_folder || is_separator(c);
    if (has_folder) {
        std::string native = files::native_path(name);
        return is_plain_file(native) ? native : std::string();
    }
    // system_folder and the name are concatenated with no separator added; the bare name in the
    // current folder is tried second.
    for (const std::string& candidate : { std::string(system_folder) + name, name }) {
        std::string native = files::native_path(candidate);
        if (is_plain_file(native))
            return native;
    }
    return {};
}

}  // namespace

Library::Library(Library&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
    , m_exports(std::exchange(other.m_exports, std::nullopt))
    , m_path(std::move(other.m_path))
{
}

Library& Library::operator=(Library&& other) noexcept
{
    // Without this check, a self-move would free the library it is about to keep.
    if (this != &other) {
        free();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_exports = std::exchange(other.m_exports, std::nullopt);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Library::~Library()
{
    free();
}

bool Library::exports(const std::string& name) const
{
    // A loaded library counts a name as exported only when proc_address finds it among the
    // library's own exports.
    return m_exports ? m_exports->contains(name) : proc_address(name) != nullptr;
}

void* Library::proc_address(const std::string& name) const
{
    if (!m_handle)
        return nullptr;
    void* address = dlsym(m_handle, name.c_str());
    // dlsym also searches the libraries this one depends on; only its own
    // exports count.
    link_map* own = nullptr;
    link_map* holder = nullptr;
    Dl_info info {};
    // dlinfo gives this library's link map and dladdr1 gives the link map of the object holding
    // address; if they differ, the symbol came from a dependency.
    if (!address || dlinfo(m_handle, RTLD_DI_LINKMAP, &own) != 0
        || dladdr1(address, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) == 0 || holder != own)
        return nullptr;
    return address;
}

void Library::free()
{
    if (m_handle)
        dlclose(std::exchange(m_handle, nullptr));
    // Clearing the table as well makes operator bool false, whether the library was loaded or only
    // mapped.
    m_exports.reset();
}

Library load_library_ex(std::string_view file_name, unsigned flags)
{
    std::string found = find_library(with_default_extension(file_name));
    if (found.empty())
        return {};
    // An absolute path: dlopen never searches its own folders, and the
    // library's file name stays valid when the current folder changes.
    Library library;
    // Made absolute against the current folder at load time.
    library.m_path = std::filesystem::absolute(found).lexically_normal().string();
    if (flags & load_flag::dont_resolve_dll_references)
        library.m_exports = ExportTable::read(library.m_path);
    else
        library.m_handle = dlopen(library.m_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // A failed ExportTable::read or dlopen leaves both members empty, and the empty Library
    // returned carries no path.
    if (!library)
        return {};
    return library;
}

std::string library_file_of(const void* address)
{
    Dl_info info {};
    if (dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    // dli_fname is the name the loader holds for that object, copied into the returned string.
    return info.dli_fname;
}

}  // namespace platform::system
