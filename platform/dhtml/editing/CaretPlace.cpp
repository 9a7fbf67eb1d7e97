/*
 * Finds the leaf next to a position within one line of a block, finds the text place typing should
 * work at, and keeps a position valid while nodes before it are removed. leaf_before and
 * leaf_after climb out of inline elements with previous_in_line and next_in_line, go down with
 * last_leaf and first_leaf, and pass over whatever skipped reports. caret_place builds on both: it
 * prefers the text after a place, then the text before it.
 */
#include "platform/dhtml/editing/CaretPlace.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/editing/BlockStructure.h"

namespace platform::dhtml::editing {


namespace {

// Elements whose content is no markup: scripts, styles, the title, text areas...
bool holds_raw_content(const Node& node)
{
    return node.is_element() && static_cast<const Element&>(node).content_model() != ContentModel::normal;
}

// Elements the line walks into: not blocks, not void elements, not raw content. A BR or a P
// therefore stays a leaf of its own.
bool is_inline_container(const Node& node)
{
    return node.is_element() && !is_block_element(node) && !is_void_element(node) && !holds_raw_content(node);
}

// The deepest last (first) leaf of a node, going into inline elements only.
Node* last_leaf(Node* node)
{
    while (node && is_inline_container(*node) && node->lastChild())
        node = node->lastChild();
    return node;
}

Node* first_leaf(Node* node)
{
    while (node && is_inline_container(*node) && node->firstChild())
        node = node->firstChild();
    return node;
}

// Null is not skipped, so the skipping loops stop at the start or end of a line.
bool skipped(const Node* node)
{
    if (!node)
        return false;
    if (is_text(node))
        return !is_visible_text(static_cast<const Text&>(*node));
    // Comments, and scripts, styles and the like: the keys pass them by.
    return node->type() != NodeType::element || holds_raw_content(*node);
}

// The node before (after) a node in its line, climbing out of inline elements.
Node* previous_in_line(Node* node)
{
    // Climbing stops at a block ancestor, which ends the line. The previous sibling reached may
    // itself be a block, which last_leaf gives back unchanged as the block the line stands after.
    while (!node->previousSibling()) {
        node = node->parentNode();
        if (!node || is_block_element(*node))
            return nullptr;
    }
    return last_leaf(node->previousSibling());
}

Node* next_in_line(Node* node)
{
    while (!node->nextSibling()) {
        node = node->parentNode();
        if (!node || is_block_element(*node))
            return nullptr;
    }
    return first_leaf(node->nextSibling());
}

}  // namespace

Node* leaf_before(const Position& position)
{
    if (is_text(position.node) && position.offset > 0)
        return position.node;
    Node* leaf = nullptr;
    // A position at the start of a block's children has nothing before it in its line.
    if (!is_text(position.node) && position.offset == 0 && is_block_element(*position.node))
        return nullptr;
    // At offset 0, or anywhere in a text, the leaf lies outside the node. Otherwise it is the last
    // leaf of the child before the offset: {P, 2} in P("a", B("b")) gives the text "b".
    if (is_text(position.node) || position.offset == 0)
        leaf = previous_in_line(position.node);
    else
        leaf = last_leaf(child_at(*position.node, position.offset - 1));
    while (skipped(leaf))
        leaf = previous_in_line(leaf);
    return leaf;
}

Node* leaf_after(const Position& position)
{
    bool in_text = is_text(position.node);
    if (in_text && position.offset < node_length(*position.node))
        return position.node;
    Node* leaf = nullptr;
    // The position stands at or past the end of a container's children; at a block's end the line
    // ends.
    bool at_end = !in_text && position.offset >= node_length(*position.node);
    if (at_end && is_block_element(*position.node))
        return nullptr;
    if (in_text || at_end)
        leaf = next_in_line(position.node);
    else
        leaf = first_leaf(child_at(*position.node, position.offset));
    while (skipped(leaf))
        leaf = next_in_line(leaf);
    return leaf;
}

Position caret_place(const Position& caret)
{
    if (!caret.node || is_text(caret.node))
        return caret;
    // Between blocks: into the block that follows, down to its line.
    Position at = caret;
    // For example, {BODY, 0} over a blank text then P("hi") skips the blank, enters P at {P, 0},
    // stops at the text, and leaf_after then gives {"hi", 0}. Lists, tables and rules are not
    // entered.
    for (;;) {
        Node* child = child_at(*at.node, at.offset);
        // Past the last child, child_at gives null; skipped(null) is false, so this loop ends
        // there.
        while (skipped(child))
            child = child->nextSibling();
        if (!child || !is_block_element(*child) || is_structure(static_cast<Element&>(*child)))
            break;
        at = Position { child, 0 };
    }
    Node* after = leaf_after(at);
    if (is_text(after))
        return Position { after, 0 };
    Node* before = leaf_before(at);
    if (is_text(before))
        return Position { before, node_length(*before) };
    return at;
}

// Keeps the child the position stands before rather than its offset, so removing earlier siblings
// does not move it. A null child means the end of the parent.
StablePosition::StablePosition(const Position& position)
{
    if (is_text(position.node)) {
        m_text = position;
        return;
    }
    m_parent = position.node;
    m_before = child_at(*position.node, position.offset);
}

Position StablePosition::get() const
{
    if (m_text.node)
        return m_text;
    if (!m_before)
        return Position { m_parent, node_length(*m_parent) };
    // The index is worked out again at read time from the remembered child.
    return Position { m_parent, index_in_parent(*m_before) };
}

}  // namespace platform::dhtml::editing
