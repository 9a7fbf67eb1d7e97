#pragma once

#include <string_view>

namespace platform::dhtml {

// Whether text is a CSS colour: a named colour ("red", "RebeccaPurple"),
// "transparent", "currentColor", a system colour ("ButtonFace"), "#rgb", "#rgba",
// "#rrggbb", "#rrggbbaa", or rgb(), rgba(), hsl(), hsla() with numeric arguments.
bool is_css_colour(std::string_view text);

} // namespace platform::dhtml
