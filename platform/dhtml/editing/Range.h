#pragma once

#include "platform/dhtml/editing/Selection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::dhtml {
class Element;
class Text;
}

// What a selection covers, and the changes of that content.
namespace platform::dhtml::editing {

// Characters from..to of one text.
struct TextSegment {
    Text* text = nullptr;
    std::uint32_t from = 0;
    std::uint32_t to = 0;
};

// The editable texts the selection covers, in tree order, each with the
// characters covered (none empty).
std::vector<TextSegment> selected_segments(const Selection& selection);
// The segments character formatting applies to: those that hold more than
// blanks (blank runs between blocks and table cells are left alone), or the
// one segment a selection inside one text covers.
std::vector<TextSegment> formatting_segments(const Selection& selection);
// A caret inside a word stands for that word; any other selection for itself.
Selection word_or_selection(const Selection& selection);

// The selected content as HTML (unchanged nodes as written) and as text (BR as
// a line end).
std::string selected_html(const Selection& selection);
std::string selected_text(const Selection& selection);

// Removes the selected content; gives the caret where it was. Elements cut in
// two by the selection keep their remaining parts.
Position delete_contents(const Selection& selection);
// Where content goes at a position: the parent and the child to put it before
// (a text is split at the position).
std::pair<Node*, Node*> insertion_point(const Position& position);
// Parses the HTML and puts its nodes at the position; gives the selection of
// what was put there.
Selection insert_html(const Position& position, std::string_view html);

// Runs an edit that rewrites elements but keeps the texts in them, and sets the
// selection afterwards: a selection whose ends both stand in texts stays, any
// other becomes the one the edit gives (edit returns it).
template<class Edit>
void keep_texts_selected(Selection& selection, Edit edit)
{
    bool in_texts = is_text(selection.anchor().node) && is_text(selection.focus().node);
    Selection made = edit();
    if (!in_texts)
        selection = made;
}

// The element a selection stands for: the one element it holds exactly, else
// the innermost element around its start that is no document-level element
// (html, head, body); null when there is none.
Element* selected_element(const Selection& selection);
// The selection of exactly one element.
Selection select_node(const Node& node);

}  // namespace platform::dhtml::editing
