#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {
class Element;
class Node;
class Text;
}

// How typing sees the page's structure: blocks (paragraphs, list items, cells,
// the body) hold lines of inline content; blanks between blocks show nothing.
namespace platform::dhtml::editing {

inline constexpr char32_t k_no_break_space = 0x00A0;

// An element that starts a block of its own: paragraphs, headings, lists and
// their items, tables, rows and cells, the body...
bool is_block_element(const Node& node);
// Paragraph-like blocks Enter splits and Backspace joins: P, DIV, H1 to H6,
// LI, DT, DD, PRE, ADDRESS.
bool is_paragraph(const Element& element);
// Lists, tables and rules: blocks typing never joins into another.
bool is_structure(const Element& element);
// The nearest block at or above a node (the body at the latest; null outside it).
Element* enclosing_block(Node& node);
// That block when it is a paragraph, else null.
Element* enclosing_paragraph(Node& node);
// Elements that hold no content and stand for one place in a line: void
// elements (BR, IMG, HR, INPUT...), end tags that closed nothing, other leaves.
bool is_void_element(const Node& node);
// A text of blanks only that stands beside a block, or first or last in one:
// the page shows nothing of it.
bool is_invisible_blank(const Text& text);
// A text whose characters the user sees and edits.
bool is_visible_text(const Text& text);
// The lone no-break space that holds an empty paragraph open ("<P>&nbsp;</P>").
bool is_placeholder(const Text& text);
// Whether the node shows anything: a visible character, or a void element.
bool has_visible_content(const Node& node);
// Inside a PRE, XMP or LISTING: blanks show as typed.
bool is_preformatted(const Node& node);

std::u32string to_u32(std::string_view utf8);
std::string to_utf8(std::u32string_view text);
bool is_blank(char32_t c);

}  // namespace platform::dhtml::editing
