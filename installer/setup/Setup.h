#pragma once

#include <string>
#include <string_view>

// What the pages of setup share.
namespace installer::setup {

inline constexpr std::string_view k_program_name = "Brenix HTML Editor Setup";

// The installation entry, always under this literal path.
inline constexpr std::string_view k_entry = "C:\\htmlpath.bin";

// The Start Menu group and the system folder.
inline constexpr std::string_view k_start_menu_group
    = "C:\\Documents and Settings\\All Users\\Start Menu\\Brenix Corporation Torvane";
inline constexpr std::string_view k_system_folder = "C:\\WINDOWS\\system32\\";

// The installation folder: set by the location page, never ending in a
// backslash; empty until then.
inline std::string installpath;

} // namespace installer::setup
