#pragma once

#include "platform/dhtml/editing/Selection.h"

namespace platform::dhtml::editing {

enum class Direction { backward, forward };

// What Backspace (backward) and Delete (forward) take at a caret: the
// character before (after) it in its line, a void element there, or, at the
// edge of a paragraph, the paragraph's boundary (the paragraph joins its
// neighbour; a rule next to it goes instead). Gives the caret afterwards.
Position delete_character(Position caret, Direction direction);

// What the keys take: the selection when there is one (see delete_selection in
// BlockJoin.h), else the character before (after) the caret.
Position delete_at(const Selection& selection, Direction direction);

}  // namespace platform::dhtml::editing
