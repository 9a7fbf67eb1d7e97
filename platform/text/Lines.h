#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

// The lines of a text file's content, without their line ends (LF or CR LF); a
// final line end starts no further line.
std::vector<std::string> lines_of(std::string_view text);

}  // namespace platform::text
