#pragma once

#include "platform/dhtml/Element.h"
#include "platform/dhtml/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::dhtml {
class Document;
}

// The tree changes the editing commands are made of. Each one marks what it
// changed, so the page is written back with only the changed elements in the
// canonical form; none of them tells the document's observers (the command
// does, once, when it is done).
namespace platform::dhtml::editing {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// The start tag as the editing control writes it: upper-case name, a value in
// double quotes unless it is a plain word ("<FONT color=#ff0000 face=\"Times New Roman\">").
std::string canonical_start_tag(std::string_view name, const Attributes& attributes);

// A new element, not yet in the tree; void elements have no end tag.
Element& new_element(Document& document, std::string_view name, const Attributes& attributes = {});
Text& new_text(Document& document, std::string_view data);

void insert_node(Node& parent, Node& child, Node* before);
// Moves a node; an end tag that closed nothing in its subtree goes where it
// would end an element around it in its new place (the node itself too).
void move_node(Node& node, Node& parent, Node* before);
// Takes the node and its subtree out of the tree and frees them.
void remove_node(Node& node);

Node* child_at(const Node& parent, std::uint32_t index);
std::uint32_t index_in_parent(const Node& node);

// Whether a text is page text the user edits: not the content of a script,
// style or title, nor a CDATA section.
bool is_editable(const Text& text);
// The text's characters from..to (character offsets).
std::string text_slice(const Text& text, std::uint32_t from, std::uint32_t to);
// The same characters as the text's source writes them (its character
// references kept) where that reads back as them, else as new text.
std::string source_slice(const Text& text, std::uint32_t from, std::uint32_t to);
// The text becomes data: the characters it keeps keep their source form, the
// new ones are written as new text.
void set_text(Text& text, std::string_view data);
// Makes characters from..to of a text a text node of their own and gives it;
// the characters before stay in the given node.
Text& isolate(Text& text, std::uint32_t from, std::uint32_t to);

// Whether nodes fit in a P: none holds, outside a table, a button or the like,
// an element that would end the P once the page is read again (a DIV, a list...).
bool fits_in_paragraph(const Node& first, const Node& last);
// The element a paragraph made of first..last is: P where they fit in one, else DIV.
std::string_view paragraph_name(const Node& first, const Node& last);

// Puts the siblings first..last into a new element standing where they stood.
Element& wrap(Node& first, Node& last, std::string_view name, const Attributes& attributes = {});
// Puts the element's children where it stands and removes it.
void unwrap(Element& element);
// The element with another name or start tag: a new element takes its place
// and its children (the active element stays active).
Element& replace_element(Element& element, std::string_view name, const Attributes& attributes);
Element& replace_attributes(Element& element, const Attributes& attributes);

// Sets an attribute of the list (its first spelling kept, any letter case
// matching), or removes it.
void put_attribute(Attributes& attributes, std::string_view name, std::string_view value);
void drop_attribute(Attributes& attributes, std::string_view name);

// One property of the element's inline style by its upper-case name ("" when absent).
std::string style_property(const Element& element, std::string_view name);
// The element with one inline style property set (an empty value removes it);
// the style is written back in its canonical form.
Element& set_style_property(Element& element, std::string_view name, std::string_view value);

}  // namespace platform::dhtml::editing
