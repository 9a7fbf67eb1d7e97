#pragma once

#include <string>
#include <string_view>
#include <vector>

// Making, removing and listing folders.
namespace platform::files {

// Makes one folder. "Path not found" when its parent is missing, "Path/File
// access error" when something of that name exists already.
void make_folder(std::string_view path);

// Removes an empty folder. A symbolic link to a folder is removed itself,
// whatever the folder it points to holds, and that folder stays. "Path not
// found" when it is missing, "Path/File access error" when it holds anything,
// is read-only or is a file.
void remove_folder(std::string_view path);

struct FolderEntry {
    std::string name;  // as written on disk
    bool is_folder = false;
    int attributes = 0;  // as get_attributes reports them
};

// The entries of a folder, hidden and system ones included, ordered by name
// ignoring letter case (ties by bytes). Names that Windows cannot hold
// (FileName.h) are left out. "Path not found" when it is missing.
std::vector<FolderEntry> list_folder(std::string_view path);

}  // namespace platform::files
