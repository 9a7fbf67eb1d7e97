#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one place where the drive and folder lists meet the file system. Drives
// are the one-letter folders under the run-time root ($TESSARY_ROOT, else
// $XDG_DATA_HOME/tessary, else ~/.local/share/tessary): C: is its folder c/.
// Lookups go through the files layer and ignore letter case.
namespace platform::forms::drive_folders {

// The drive letters that exist, lower case, in order.
std::vector<char> letters();
// The native folder of a drive path ("C:\Program files", "c:"), when it is an
// existing folder.
std::optional<std::string> native_folder(std::string_view drive_path);
// The names of an existing folder's subfolders, ordered ignoring letter case.
std::vector<std::string> subfolders(std::string_view drive_path);

}  // namespace platform::forms::drive_folders
