#pragma once

#include <string>
#include <string_view>

// Drive paths ("C:\Calyra\preview.html", "c:/x", "C:") name files under the
// run-time root: drive C: is the folder c/ of root_folder(). Paths without a
// drive letter are native paths.
namespace platform::files {

// $TESSARY_ROOT, else $XDG_DATA_HOME/tessary, else ~/.local/share/tessary.
std::string root_folder();

// The folder that holds drive letter's files (root_folder()/c for 'C').
std::string drive_folder(char letter);

// True when path starts with a drive letter and a colon.
bool is_drive_path(std::string_view path);

// The native path of a drive path. Each existing component is looked up ignoring
// letter case (an exact match first) and comes back as written on disk;
// components that do not exist yet keep the letters given. "." and ".." are
// resolved by name and never climb above the drive folder.
// A native path keeps its components, "." and ".." included; only backslashes
// become slashes (programs join "mod\rego.bat" to native folders) and missing
// components are looked up ignoring letter case the same way.
std::string native_path(std::string_view path);

}  // namespace platform::files
