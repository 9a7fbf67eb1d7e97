#pragma once

#include "platform/system/ExportTable.h"

#include <optional>
#include <string>
#include <string_view>

// Loading libraries and finding their exports (LoadLibraryExA, GetProcAddress,
// FreeLibrary), on dlopen, dlsym and dlclose.
namespace platform::system {

namespace load_flag {
// Map the library without running any of its code: only its export table is
// read, and it is not loaded.
inline constexpr unsigned dont_resolve_dll_references = 1;
}  // namespace load_flag

// A library, loaded or only mapped; empty when loading failed. Moving hands
// the library on; the last owner frees it.
class Library {
public:
    Library() = default;
    Library(Library&& other) noexcept;
    Library& operator=(Library&& other) noexcept;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    explicit operator bool() const { return m_handle != nullptr || m_exports.has_value(); }

    // The native path the library was found at (absolute).
    const std::string& path() const { return m_path; }

    // Whether the library itself exports exactly name (letter case counts);
    // the libraries it depends on are not searched.
    bool exports(const std::string& name) const;

    // GetProcAddress for a loaded library: the address of its own export
    // named exactly name; nullptr when it has none, or when the library is
    // only mapped or empty.
    void* proc_address(const std::string& name) const;

    // FreeLibrary: releases the library; afterwards it is empty.
    void free();

private:
    friend Library load_library_ex(std::string_view file_name, unsigned flags);

    void* m_handle = nullptr;                 // loaded
    std::optional<ExportTable> m_exports;     // mapped
    std::string m_path;
};

// LoadLibraryExA. A file name without an extension gets ".dll" (a trailing
// point means "no extension" and is dropped). A name with a folder (a drive
// path or a native path, absolute or relative to the current folder) names
// its file; a bare name is looked for in the system folder
// "C:\WINDOWS\system32\" and then in the current folder, letter case ignored.
// With load_flag::dont_resolve_dll_references the library is only mapped;
// otherwise it is loaded and its initialisers run. Returns an empty Library
// when no such file exists or it is no library for this system.
Library load_library_ex(std::string_view file_name, unsigned flags);

// The native path of the loaded library or program that holds address
// (GetModuleFileName); empty when none does.
std::string library_file_of(const void* address);

}  // namespace platform::system
