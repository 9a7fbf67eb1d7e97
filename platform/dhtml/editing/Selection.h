#pragma once

#include "platform/dhtml/editing/Position.h"

namespace platform::dhtml::editing {

// The selection as a value: where it was started (anchor) and where it ends
// (focus), in either order. A collapsed selection is the caret.
class Selection {
public:
    Selection() = default;
    Selection(Position anchor, Position focus) : m_anchor(anchor), m_focus(focus) {}
    static Selection caret(Position position) { return Selection(position, position); }

    const Position& anchor() const { return m_anchor; }
    const Position& focus() const { return m_focus; }
    bool collapsed() const { return m_anchor == m_focus; }
    // The earlier and the later end in tree order.
    Position start() const { return compare(m_anchor, m_focus) <= 0 ? m_anchor : m_focus; }
    Position end() const { return compare(m_anchor, m_focus) <= 0 ? m_focus : m_anchor; }

    bool operator==(const Selection&) const = default;

private:
    Position m_anchor;
    Position m_focus;
};

// A selection kept across changes that free nodes.
struct SelectionPath {
    PositionPath anchor;
    PositionPath focus;

    bool operator==(const SelectionPath&) const = default;
};

SelectionPath path_of(const Selection& selection);

}  // namespace platform::dhtml::editing
