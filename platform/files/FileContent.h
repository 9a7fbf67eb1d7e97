#pragma once

#include <string>
#include <string_view>

// Whole-file reads and writes on drive or native paths.
namespace platform::files {

// The file's bytes. Only a regular file is read, without waiting for anything:
// "Path/File access error" for a folder, a named pipe or a device; "File not
// found", "Path not found", "Permission denied" when the system refuses.
std::string read_file(std::string_view path);

// Replaces the file's content with bytes, creating it when missing (a new file
// has no attributes; an existing one keeps its own). A read-only file is refused
// with "Path/File access error", as is a folder; a missing folder on the way
// gives "Path not found".
void write_file(std::string_view path, std::string_view bytes);

// Replaces the file's content with bytes in one step, as a save does: the bytes
// go to a new file of a unique name beside it (created exclusively, so two saves
// at once never share it), which then takes the file's place. A failure leaves
// the previous file as it was and no new file behind. A symbolic link is
// followed: the file it links to is replaced and the link stays. The file keeps
// its permission bits and attributes; a new one gets the usual ones. Fails as
// write_file does, and with "Disk full" when the bytes do not fit.
// The temporary file's name holds the number of the saving process; a save
// first removes the temporary files of the same file whose process is gone (a
// save killed mid-way), never those of a running program.
void save_file(std::string_view path, std::string_view bytes);

}  // namespace platform::files
