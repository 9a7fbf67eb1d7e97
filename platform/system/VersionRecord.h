#pragma once

#include <array>
#include <cstdint>

// The running system's version as GetVersionExA reports it.
//
// On Linux the version comes from the environment variable
// TESSARY_WINDOWS_VERSION: "MAJOR.MINOR.BUILD.PLATFORM", optionally followed by
// one blank and the service-pack text, for example "6.1.7601.2 Service Pack 1".
// Each number is decimal; values up to 4294967295 are accepted and read back as
// signed 32-bit numbers, as the record's fields are. Unset, the system is
// Windows XP: "5.1.2600.2 Service Pack 3". A value that does not have this form
// makes the call fail.
namespace platform::system {

namespace platform_id {
inline constexpr std::int32_t win32s = 0;    // Win32s on 16-bit Windows
inline constexpr std::int32_t windows = 1;   // the Windows 9x family
inline constexpr std::int32_t win32_nt = 2;  // the NT family
}  // namespace platform_id

// The ANSI version-information record, 148 bytes.
struct VersionRecord {
    std::uint32_t size = 0;  // set to version_record_size before the call
    std::int32_t major_version = 0;
    std::int32_t minor_version = 0;
    std::int32_t build_number = 0;
    std::int32_t platform_id = 0;
    std::array<char, 128> service_pack {};  // zero-terminated ANSI text
};

inline constexpr std::uint32_t version_record_size = 148;
static_assert(sizeof(VersionRecord) == version_record_size);

// GetVersionExA: fills record and returns true. Returns false and leaves the
// record unchanged when its size field is not version_record_size or when the
// version setting is malformed.
bool get_version_ex(VersionRecord& record);

}  // namespace platform::system
