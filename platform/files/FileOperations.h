#pragma once

#include <cstdint>
#include <string_view>

// Deleting, copying, measuring and renaming single files.
namespace platform::files {

// Deletes a file. Like the existence test it does not see hidden or system
// files ("File not found"); a read-only file gives "Path/File access error".
void delete_file(std::string_view path);

// Copies from to to, replacing a file of that name; the copy takes the source's
// attributes and its permission bits (a program stays runnable). A missing source gives "File not found", a missing destination
// folder "Path not found", a read-only destination or a folder of that name
// "Path/File access error", a copy onto the source itself "Permission denied".
void copy_file(std::string_view from, std::string_view to);

// The file's size in bytes; "File not found" when it is missing or a folder.
std::int64_t file_length(std::string_view path);

// Moves the file from over the file to, replacing it in one step (a safe save
// writes a temporary file beside to, then replaces to with it). The result keeps
// to's attributes and permissions when to existed; a read-only to gives
// "Path/File access error".
void replace_file(std::string_view from, std::string_view to);

}  // namespace platform::files
