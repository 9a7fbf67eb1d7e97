#pragma once

#include "platform/dhtml/editing/Position.h"

namespace platform::dhtml::typing {

// The place typing works at for a caret: inside the visible text next to it
// where there is one in the same line (the start of the first text after it,
// else the end of the last text before it, going into inline elements and,
// from between blocks, into the block that follows); else the caret itself.
editing::Position caret_place(const editing::Position& caret);

// The leaf just before (after) a position in its line: a text, a void element,
// an inline element without children, or a block the line stands after (before).
// Null at the start (end) of the position's block. Blanks the page does not show
// are passed over.
Node* leaf_before(const editing::Position& position);
Node* leaf_after(const editing::Position& position);

// A position kept across removals of other nodes before it: the node it stands
// before, or the end of its parent.
class StablePosition {
public:
    explicit StablePosition(const editing::Position& position);
    editing::Position get() const;

private:
    editing::Position m_text;  // a position in a text
    Node* m_parent = nullptr;
    Node* m_before = nullptr;
};

}  // namespace platform::dhtml::typing
