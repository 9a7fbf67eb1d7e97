/*
 * Merges the children of one block into the end of another and removes the emptied block.
 * delete_selection uses this after deleting a selection whose ends lay in two different
 * paragraphs, so the two become one. The caret is placed where the earlier block's content used to
 * end.
 */
#include "platform/dhtml/typing/BlockJoin.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/typing/BlockStructure.h"

namespace platform::dhtml::typing {

using editing::node_length;
using editing::Position;

namespace {

bool is_text(const Node* node)
{
    return node && node->type() == NodeType::text;
}

// Removes the texts that only hold an empty paragraph open.
void drop_placeholders(Element& block)
{
    for (Node* child = block.firstChild(); child;) {
        Node* next = child->nextSibling();
        if (is_text(child) && is_placeholder(static_cast<Text&>(*child)))
            editing::remove_node(*child);
        child = next;
    }
}

// The paragraph a position stands in, if it stands in one.
Element* paragraph_of(const Position& position)
{
    Element* block = position.node ? enclosing_block(*position.node) : nullptr;
    return block && is_paragraph(*block) ? block : nullptr;
}

}  // namespace

bool can_join(const Element& earlier, const Element& later)
{
    // Only a p limits the join: its new content, from the first to the last child of later, must
    // fit in a paragraph. An empty later always fits.
    return earlier.tag() != Tag::p || !later.firstChild() ||
           editing::fits_in_paragraph(*later.firstChild(), *later.lastChild());
}

Position join(Element& earlier, Element& later)
{
    // When later shows content, the earlier block's placeholders are no longer needed. Otherwise
    // later's placeholders are dropped, so they are not moved, and the earlier block keeps its
    // own.
    if (has_visible_content(later))
        drop_placeholders(earlier);
    else
        drop_placeholders(later);
    Node* last = earlier.lastChild();
    // Taken before the move, this is the end of the earlier block's last text, or else its child
    // count.
    Position meeting = is_text(last) ? Position { last, node_length(*last) } : Position { &earlier, node_length(earlier) };
    while (Node* child = later.firstChild())
        editing::move_node(*child, earlier, nullptr);
    editing::remove_node(later);
    return meeting;
}

Position delete_selection(const editing::Selection& selection)
{
    if (selection.collapsed())
        return selection.focus();
    Element* first = paragraph_of(selection.start());
    Element* last = paragraph_of(selection.end());
    Position caret = editing::delete_contents(selection);
    // Joined, the two meet where the selection was (the caret's text may have gone).
    if (first && last && first != last && !first->contains(last) && !last->contains(first) && can_join(*first, *last))
        return join(*first, *last);
    return caret;
}

}  // namespace platform::dhtml::typing
