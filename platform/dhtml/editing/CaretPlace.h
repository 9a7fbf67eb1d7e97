#pragma once

#include "platform/dhtml/editing/Position.h"

namespace platform::dhtml::editing {

// The place typing works at for a caret: inside the visible text next to it
// where there is one in the same line (the start of the first text after it,
// else the end of the last text before it, going into inline elements and,
// from between blocks, into the block that follows); else the caret itself.
Position caret_place(const Position& caret);

// The leaf just before (after) a position in its line: a text, a void element,
// an inline element without children, or a block the line stands after (before).
// Null at the start (end) of the position's block. Blanks the page does not show
// are passed over.
Node* leaf_before(const Position& position);
Node* leaf_after(const Position& position);

// A position kept across removals of other nodes before it: the node it stands
// before, or the end of its parent.
class StablePosition {
public:
    explicit StablePosition(const Position& position);
    Position get() const;

private:
    Position m_text;  // a position in a text
    Node* m_parent = nullptr;
    Node* m_before = nullptr;
};

}  // namespace platform::dhtml::editing
