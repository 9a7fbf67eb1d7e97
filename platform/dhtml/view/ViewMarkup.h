#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {
class Node;
}

namespace platform::dhtml::view {

// The attribute that carries an element's number (Node::number) in the view.
inline constexpr std::string_view k_id_attribute = "data-t";

// The page as the view's browser reads it: written as the page writes it, each
// start tag carrying its element's number right after the name
// (<P data-t="12" align=center>), so the view finds the element whatever tree
// the browser builds around it. Elements the source never wrote (an implied
// html, head or body) and end tags that closed nothing carry none. A tag whose
// name no element can have (a page stamp) is closed at once, so that the
// browser keeps it empty, as the engine does.
void write_view_markup(const Node& node, std::string& out);
// The node's children, one after the other.
void write_view_markup_of_children(const Node& node, std::string& out);

}  // namespace platform::dhtml::view
