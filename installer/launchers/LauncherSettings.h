#pragma once

#include <string_view>

// The build settings that make one launcher source two programs. The build
// defines LAUNCHER_OSTREVAN for ostrevan; loader is built without it.
namespace installer::launchers {

struct LauncherSettings {
    // Appended to the installation entry's text.
    std::string_view target_name;
    // Shown when the target is missing.
    std::string_view missing_target_message;
    // Whether the entry is made read-only, hidden and system again before the end.
    bool protect_entry;
};

inline constexpr LauncherSettings k_loader { "\\Tessary.exe", "Loader cannot find HTML Editor executable file.", true };
inline constexpr LauncherSettings k_ostrevan { "\\uninstall.exe", "Loader cannot find uninstaller executable file.",
    false };

#ifdef LAUNCHER_OSTREVAN
inline constexpr const LauncherSettings& k_settings = k_ostrevan;
#else
inline constexpr const LauncherSettings& k_settings = k_loader;
#endif

inline constexpr std::string_view k_program_name = "Loader";

} // namespace installer::launchers
