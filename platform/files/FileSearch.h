#pragma once

#include <string>
#include <string_view>

// The directory search programs use as their existence test.
namespace platform::files {

// The name, as written on disk, of the plain file that path names (letter case
// ignored); empty when there is none, when path names a folder, when the file is
// hidden or system, or when a folder on the way is missing. Never throws.
std::string find_file(std::string_view path);

bool file_exists(std::string_view path);

}  // namespace platform::files
