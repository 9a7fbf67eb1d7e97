/*
 * Typing into the design view. insert_text works inside editor.type: it deletes the selection,
 * then takes or makes the text at the caret and splices the typed characters in as UTF-32. It
 * keeps their blanks visible unless the text is preformatted, writes the text back, formats the
 * typed range and puts the caret after it. insert_line_break works inside editor.change and puts a
 * BR at the caret.
 */
#include "platform/dhtml/Document.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/editing/BlockJoin.h"
#include "platform/dhtml/editing/BlockStructure.h"
#include "platform/dhtml/editing/CaretPlace.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/error/Error.h"

namespace platform::dhtml::typing {

using editing::Position;
using editing::Selection;
using editing::caret_place;
using editing::delete_selection;
using editing::is_blank;
using editing::is_placeholder;
using editing::is_preformatted;
using editing::k_no_break_space;
using editing::to_u32;
using editing::to_utf8;

namespace {

bool is_space(char32_t c)
{
    // A no-break space counts as a neighbouring blank, so a blank beside one also becomes a
    // no-break space.
    return is_blank(c) || c == k_no_break_space;
}

// Blanks the page would collapse become no-break spaces: the inserted ones at
// the start or end of the text or beside another blank; a no-break space just
// before the insertion, between two characters, becomes a blank again.
void keep_blanks_visible(std::u32string& data, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        if (data[i] != U' ')
            continue;
        // The edge test comes first, so data[i - 1] and data[i + 1] are read only inside the
        // string.
        bool at_edge = i == 0 || i + 1 == data.size();
        if (at_edge || is_space(data[i - 1]) || is_space(data[i + 1]))
            data[i] = k_no_break_space;
    }
    // Example: data is "ab" then a no-break space, and "c" is typed at 3. data[2] now stands
    // between "b" and "c", so it turns back into a blank.
    if (from >= 2 && from < to && data[from - 1] == k_no_break_space && !is_space(data[from - 2])
        && !is_space(data[from]))
        data[from - 1] = U' ';
}

// The text typing goes into at a place, made when there is none. The title,
// scripts and styles take no typing.
Text& text_at(Position& place)
{
    if (place.node->type() == NodeType::text) {
        auto& text = static_cast<Text&>(*place.node);
        if (!editing::is_editable(text))
            throw Error(error_number::invalid_call, "DHTMLEdit", "Text cannot be typed here.");
        return text;
    }
    // Elsewhere an empty text goes in at the insertion point, and place moves to its offset 0, so
    // the caller's place changes too.
    auto [parent, before] = editing::insertion_point(place);
    Text& text = editing::new_text(place.node->ownerDocument(), "");
    editing::insert_node(*parent, text, before);
    place = Position { &text, 0 };
    return text;
}

}  // namespace

void insert_text(editing::Editor& editor, std::string_view typed)
{
    // With nothing typed, editor.type is never called and the page stays as it is.
    if (typed.empty())
        return;
    editor.type([&](Selection& selection) {
        Position place = caret_place(delete_selection(selection));
        Text& text = text_at(place);
        std::u32string data = to_u32(text.data());
        std::u32string inserted = to_u32(typed);
        // The offset is clamped, so the insert never starts past the end of the text.
        std::size_t at = std::min<std::size_t>(place.offset, data.size());
        if (is_placeholder(text)) {
            data.clear();
            at = 0;
        }
        data.insert(at, inserted);
        if (!is_preformatted(text))
            keep_blanks_visible(data, at, at + inserted.size());
        editing::set_text(text, to_utf8(data));
        auto from = static_cast<std::uint32_t>(at);
        auto to = static_cast<std::uint32_t>(at + inserted.size());
        Selection typed(Position { &text, from }, Position { &text, to });
        // The held format goes onto exactly the typed characters, before the selection collapses.
        editor.apply_held_format(typed);
        selection = Selection::caret(typed.end());
    });
}

void insert_line_break(editing::Editor& editor)
{
    editor.change([&](Selection& selection) {
        Position place = caret_place(delete_selection(selection));
        Selection inserted = editing::insert_html(place, "<BR>");
        selection = Selection::caret(inserted.end());
    });
}

}  // namespace platform::dhtml::typing
