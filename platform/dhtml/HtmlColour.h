#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {

// A colour attribute's value as the document reports it: "#rrggbb" in lower case
// for a colour name of HTML or a hexadecimal colour ("#RGB", "#RRGGBB", or six
// digits without "#"); any other text as written.
std::string normalized_colour(std::string_view value);

}  // namespace platform::dhtml
