#pragma once

#include <string>
#include <string_view>
#include <vector>

// The Windows system folder and its files, as the Scripting Runtime's
// file-system object lists them (GetSpecialFolder(1) and its Files).
namespace platform::system {

// The system folder as programs name it; the files layer maps it to
// $TESSARY_ROOT/c/WINDOWS/system32, letter case ignored.
inline constexpr std::string_view system_folder = "C:\\WINDOWS\\system32\\";

struct SystemFile {
    std::string name;  // as written on disk
    std::string path;  // the system folder followed by name
};

// The plain files of the system folder, hidden and system ones included, in
// the order of the folder's listing (names ignoring letter case). Throws
// "Path not found" when the folder is missing.
std::vector<SystemFile> system_folder_files();

// GetExtensionName: the text after the last point of a file name; empty when
// it has none.
std::string extension_name(std::string_view file_name);

}  // namespace platform::system
