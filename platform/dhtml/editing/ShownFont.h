#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {
class Node;
}

// The font a node's text shows, as the reading commands report it: from the
// node's element and the ones around it, the innermost that sets a part
// winning: inline styles (color, font-family, font-size), FONT attributes,
// headings' sizes and the body's text colour.
namespace platform::dhtml::editing {

// The font family as written ("Times New Roman" when nothing sets one).
std::string shown_face(const Node& node);
// The size as FONT counts them, 1 to 7: a style's size goes to the nearest
// (3 when nothing sets one).
int shown_size(const Node& node);
// "#RRGGBB" ("#000000" when nothing sets one).
std::string shown_colour(const Node& node);

// "#RRGGBB" for a colour value (an HTML colour name or hexadecimal digits), ""
// for anything else.
std::string colour_text(std::string_view value);

}  // namespace platform::dhtml::editing
