#pragma once

#include <string>

// Failures of file calls as platform::Error with the numbers programs expect.
namespace platform::files {

[[noreturn]] void throw_file_error(int number);

// The error for a failed system call on native path: "File not found" when only
// the last component is missing, "Path not found" when a folder on the way is,
// "Permission denied" for refused access, "Disk full" when the disk or the
// user's quota is full, else "Path/File access error".
[[noreturn]] void throw_system_error(int error_code, const std::string& native);

}  // namespace platform::files
