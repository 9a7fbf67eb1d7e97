#include "os-version-control/version.h"

#include "platform/error/Error.h"
#include "platform/system/Library.h"
#include "platform/system/SystemFolder.h"
#include "platform/system/VersionRecord.h"
#include "platform/text/Utf8.h"

#include <string>

namespace velmora {

namespace {

using platform::system::VersionRecord;

// Step 1 of every version method: a new record, asked for afresh. A failed
// call is not tested: every number then reads 0.
VersionRecord query_version()
{
    VersionRecord record;
    record.size = platform::system::version_record_size;
    platform::system::get_version_ex(record);
    return record;
}

std::string text(std::int32_t number)
{
    return std::to_string(number);
}

std::string version_text(const VersionRecord& record)
{
    return text(record.major_version) + "." + text(record.minor_version);
}

}  // namespace

std::string version::Velmora() const
{
    VersionRecord record = query_version();
    return "Major version\t" + text(record.major_version) + "\r\n" + "Minor version\t" + text(record.minor_version)
        + "\r\n" + "Build\t" + text(record.build_number) + "\r\n" + "Platform ID\t" + text(record.platform_id);
}

std::string version::WinType() const
{
    switch (query_version().platform_id) {
    case 0: return "16bit Windows";
    case 1: return "32bit Windows 9x";
    case 2: return "32bit Windows NT/2000";
    default: return "unknown";
    }
}

std::string version::WinVer() const
{
    return version_text(query_version());
}

std::string version::Platform() const
{
    return text(query_version().platform_id);
}

std::string version::Build() const
{
    return text(query_version().build_number);
}

std::string version::WinKind() const
{
    VersionRecord record = query_version();
    std::string ver = version_text(record);
    switch (record.major_version) {
    case 3:
        if (record.platform_id == 0)
            return "Windows " + ver;
        if (record.platform_id == 2)
            return "Windows NT " + ver;
        return "unknown";
    case 4:
        if (record.platform_id == 1)
            return record.minor_version == 0 ? "Windows 95" : "Windows 98";
        if (record.platform_id == 2)
            return "Windows NT " + ver;
        return "unknown";
    case 5:
        if (record.platform_id == 2)
            return "Windows 2000 ";
        return "unknown";
    default: return "unknown";
    }
}

bool version::DLLExists(std::string dll, std::string name) const
{
    // 1. dll and name are this call's own copies.
    // 2. A name ending in "dll" loses its last four characters (".dll").
    std::size_t length = platform::text::char_count(dll);
    if (length >= 3 && platform::text::fold_case(platform::text::char_substr(dll, length - 3)) == "dll") {
        if (length < 4)
            throw platform::Error(platform::error_number::invalid_call, "velmora");
        dll = std::string(platform::text::char_substr(dll, 0, length - 4));
    }
    // 3. Map the library without resolving its imports.
    platform::system::Library library
        = platform::system::load_library_ex(dll, platform::system::load_flag::dont_resolve_dll_references);
    // 4. A library that cannot be loaded is an error.
    if (!library)
        throw platform::Error(dll_not_found_error, "DLLExists",
            "Could not find dll \"" + dll + "\". It either doesn't exist or is a 16bit DLL.");
    // 5. The export is looked up by its exact name.
    bool found = library.exports(name);
    // 6. The library is released before the result is returned.
    library.free();
    return found;
}

std::string version::FindFunction(std::string name) const
{
    // 1. The result starts empty.
    std::string result;
    // 2. The system folder's files; when it cannot be listed the result stays empty.
    std::vector<platform::system::SystemFile> files;
    try {
        files = platform::system::system_folder_files();
    } catch (const platform::Error&) {
        return result;
    }
    // 3. Each library that exports name adds its file name and one CR; one
    //    that cannot be loaded is left out.
    for (const platform::system::SystemFile& file : files) {
        if (platform::text::fold_case(platform::system::extension_name(file.name)) != "dll")
            continue;
        try {
            if (DLLExists(file.path, name))
                result += file.name + "\r";
        } catch (const platform::Error&) {
        }
    }
    // 4. The names in enumeration order.
    return result;
}

}  // namespace velmora
