#pragma once

#include "platform/dhtml/editing/Position.h"

#include <cstdint>

namespace platform::dhtml {
class Document;
class Element;
class Text;
}  // namespace platform::dhtml

namespace platform::dhtml::view {

// A place in the page as the engine and the view's browser both can name it,
// although the browser builds its own tree (implied tbody, paragraphs closed
// by a table...): the element whose start tag comes last before the place (its
// number, 0 for the start of the page), and how many characters of text lie
// between that start tag and the place. Places with no text between them and
// an element are told apart by the element: right before an element is 0
// characters after the start tag before it.
struct ViewPlace {
    std::uint32_t element = 0;
    std::uint32_t characters = 0;

    bool operator==(const ViewPlace&) const = default;
};

// Whether the view's browser holds the element under its number: every
// element the page writes and the page's own html, head and body; not an end
// tag that closed nothing, nor a second html, head or body.
bool is_view_anchor(const Element& element);
// A text's characters as the browser counts them: a line end is one
// character, and the line break right after a pre, listing or textarea start
// tag is none.
std::uint32_t view_length(const Text& text);

// The element the view knows under a number, or null.
Element* element_numbered(Document& document, std::uint32_t number);

ViewPlace view_place(const editing::Position& position);
// The position a view place names in the page; node null when the page has
// no element of that number.
editing::Position engine_position(Document& document, ViewPlace place);

}  // namespace platform::dhtml::view
