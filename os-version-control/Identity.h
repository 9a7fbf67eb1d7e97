#pragma once

#include <cstdint>

// The control's identity as its type library declares it.
namespace velmora::identity {

inline constexpr const char* type_library = "os";
inline constexpr const char* libid = "{08546B8D-BA7D-4232-80E5-9D8D79881AD9}";
inline constexpr const char* type_library_version = "1.0";
inline constexpr const char* clsid = "{E05F543A-5925-4696-B560-C0922D3013B0}";  // class version
inline constexpr const char* iid_version = "{634CF8C3-D74E-4A11-8F26-03DEEEBDAA81}";  // _version, the default interface
inline constexpr const char* iid_version_events = "{54B27BAC-7309-423C-9F61-1B013DEDE13C}";  // __version, no members
inline constexpr const char* prog_id = "os.version";

}  // namespace velmora::identity

// The dispatch ids of _version's methods, in the order of the interface.
namespace velmora::dispid {

inline constexpr std::int32_t Velmora = 0x60030000;
inline constexpr std::int32_t WinType = 0x60030001;
inline constexpr std::int32_t WinVer = 0x60030002;
inline constexpr std::int32_t Platform = 0x60030003;
inline constexpr std::int32_t Build = 0x60030004;
inline constexpr std::int32_t WinKind = 0x60030005;
inline constexpr std::int32_t DLLExists = 0x60030006;
inline constexpr std::int32_t FindFunction = 0x60030007;

}  // namespace velmora::dispid
