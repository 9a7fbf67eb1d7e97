#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::dhtml {

// A CSS number with its unit: "5" (no unit), "-1.5em", "50%", "+.5E2PX".
struct CssNumber {
    double value = 0;
    std::string unit; // lower case; empty for a plain number, "%" for a percentage
};

// text read as one CSS number followed by its unit and nothing else; nothing when
// text is anything else (a blank inside, "5.", "px", "").
std::optional<CssNumber> parse_css_number(std::string_view text);

// Whether unit (lower case) is one of the length units.
bool is_css_length_unit(std::string_view unit);

} // namespace platform::dhtml
