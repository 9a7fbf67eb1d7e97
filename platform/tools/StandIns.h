#pragma once

#include <string>
#include <string_view>
#include <vector>

// The emulated system drive C: as the programs expect a Windows system drive:
// the folders they name, and the stand-in system programs and libraries in the
// places they look for them. Each stand-in is one of our Linux executables or
// libraries, built beside this library's programs, copied under each of its
// Windows names:
//
//   notepad       C:\WINDOWS\system32\notepad.exe, C:\WINDOWS\notepad.exe
//   regedit       C:\WINDOWS\system32\regedit.exe, C:\WINDOWS\system32\dllcache\regedit.exe,
//                 C:\WINDOWS\regedit.exe
//   cmd           C:\WINDOWS\system32\cmd.exe
//   regsvr32      C:\WINDOWS\system32\regsvr32.exe
//   msiexec       C:\WINDOWS\system32\msiexec.exe
//   kernel32.dll  C:\WINDOWS\system32\kernel32.dll
namespace platform::tools {

// The folders of the system drive, each after the folder that holds it:
// C:\WINDOWS\system32\dllcache, C:\Program files and the All Users Start Menu
// with its Programs folder among them.
const std::vector<std::string_view>& system_folders();

struct StandIn {
    std::string_view executable; // the built file's name
    std::vector<std::string_view> installed_as; // drive paths
};

const std::vector<StandIn>& stand_ins();

// Makes the system folders that are missing and copies every stand-in from
// built_folder (a native folder) to its places, replacing older copies. Throws
// the files layer's errors.
void install_stand_ins(std::string_view built_folder);

} // namespace platform::tools
