#pragma once

#include <string_view>

namespace platform::dhtml::editing {
class Editor;
}

// What the keys of the design view do to the page. Each call is one undo step of
// the editor: it replaces a selection that is not collapsed, changes the page at
// the caret (marking what it changed, so only that is rewritten in the canonical
// form), leaves the caret after the change and tells the document's observers.
namespace platform::dhtml::typing {

// Typed characters at the caret. A blank that the page would not show (at the
// start or end of a text, or beside another blank) goes in as a no-break space,
// and a no-break space typed earlier becomes a blank again once a character
// follows it. The no-break space that holds an empty paragraph open gives way
// to the first character typed into it. Formatting given at the caret just
// before applies to the typed text; typing on at the caret is one undo step
// with the typing before it.
void insert_text(editing::Editor& editor, std::string_view text);

// Backspace: the selection, or the character before the caret; at the start of
// a paragraph the paragraph joins the one before it.
void delete_backward(editing::Editor& editor);
// Delete: the selection, or the character after the caret; at the end of a
// paragraph the next paragraph joins this one.
void delete_forward(editing::Editor& editor);

// Enter: the paragraph (or list item, heading, division) splits at the caret
// and the caret goes to the start of the new one, as the editing control did:
// text standing directly in the body or a table cell becomes a paragraph
// first; an empty half holds a no-break space. In an empty list item, Enter
// ends the list instead: a paragraph follows it.
void insert_paragraph(editing::Editor& editor);
// Shift+Enter: a line break (BR) at the caret.
void insert_line_break(editing::Editor& editor);

}  // namespace platform::dhtml::typing
