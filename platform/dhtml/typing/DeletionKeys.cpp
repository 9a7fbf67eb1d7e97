/*
 * Deletes backward or forward at the selection, as one editor change, and leaves a collapsed caret
 * where editing::delete_at ends.
 */
#include "platform/dhtml/editing/CharacterDeletion.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/typing/Typing.h"

namespace platform::dhtml::typing {

using editing::Direction;
using editing::Selection;

void delete_backward(editing::Editor& editor)
{
    editor.change([](Selection& selection) { selection = Selection::caret(editing::delete_at(selection, Direction::backward)); });
}

void delete_forward(editing::Editor& editor)
{
    editor.change([](Selection& selection) { selection = Selection::caret(editing::delete_at(selection, Direction::forward)); });
}

}  // namespace platform::dhtml::typing
