#pragma once

namespace platform::dhtml {
class Element;
class Node;
}  // namespace platform::dhtml

namespace platform::dhtml::view {

// Whether the node is an element whose end the page leaves to the parser.
bool left_open(const Node& node);

// Whether a browser reading the page builds, where this element stands, a tree
// that reaches beyond the element's own markup, so that the element's markup
// parsed again in its place gives another page than the whole page parsed
// again: an element the page leaves open before something that does not end
// it, which the browser puts into the element; a formatting element (b, font,
// i...) the page leaves open or that closes over an open element, which the
// browser carries on into what follows;
// text or other elements inside a table's structure, which the browser moves
// before the table; anything but options in a list box, which it drops; a
// second html or body tag, whose attributes it gives the page's own.
bool browser_rebuilds(const Element& element);
// Whether the node or any element under it is one.
bool holds_rebuilt_markup(const Node& root);

}  // namespace platform::dhtml::view
