#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stand-in system programs and the places the programs expect them on the
// emulated drive. Each is one of our Linux executables, built beside this
// library's programs, copied under each of its Windows names:
//
//   notepad   C:\WINDOWS\system32\notepad.exe, C:\WINDOWS\notepad.exe
//   regedit   C:\WINDOWS\system32\regedit.exe, C:\WINDOWS\system32\dllcache\regedit.exe,
//             C:\WINDOWS\regedit.exe
//   cmd       C:\WINDOWS\system32\cmd.exe
//   regsvr32  C:\WINDOWS\system32\regsvr32.exe
//   msiexec   C:\WINDOWS\system32\msiexec.exe
namespace platform::tools {

struct StandIn {
    std::string_view executable; // the built program's file name
    std::vector<std::string_view> installed_as; // drive paths
};

const std::vector<StandIn>& stand_ins();

// Makes the folders and copies every stand-in from built_folder (a native
// folder) to its places, replacing older copies. Throws the files layer's errors.
void install_stand_ins(std::string_view built_folder);

} // namespace platform::tools
