#pragma once

#include <string>
#include <string_view>

// Whole-file reads and writes on drive or native paths.
namespace platform::files {

// The file's bytes. "File not found", "Path not found", "Path/File access error"
// for a folder, "Permission denied" when the system refuses.
std::string read_file(std::string_view path);

// Replaces the file's content with bytes, creating it when missing (a new file
// has no attributes; an existing one keeps its own). A read-only file is refused
// with "Path/File access error", as is a folder; a missing folder on the way
// gives "Path not found".
void write_file(std::string_view path, std::string_view bytes);

}  // namespace platform::files
