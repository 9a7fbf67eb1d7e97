#include "platform/dhtml/editing/BlockJoin.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/editing/BlockStructure.h"

namespace platform::dhtml::editing {

namespace {

// Removes the texts that only hold an empty paragraph open.
void drop_placeholders(Element& block)
{
    for (Node* child = block.firstChild(); child;) {
        Node* next = child->nextSibling();
        if (is_text(child) && is_placeholder(static_cast<Text&>(*child)))
            remove_node(*child);
        child = next;
    }
}

bool holds_placeholder(const Element& block)
{
    for (Node* child = block.firstChild(); child; child = child->nextSibling())
        if (is_text(child) && is_placeholder(static_cast<Text&>(*child)))
            return true;
    return false;
}

}  // namespace

bool can_join(const Element& earlier, const Element& later)
{
    return earlier.tag() != Tag::p || !later.firstChild() ||
           fits_in_paragraph(*later.firstChild(), *later.lastChild());
}

Position join(Element& earlier, Element& later)
{
    // The no-break space that held one of them open goes: the later one's when
    // it holds nothing else (Enter, then Backspace, gives the page back), else
    // the earlier one's.
    if (holds_placeholder(later) || !has_visible_content(later))
        drop_placeholders(later);
    else
        drop_placeholders(earlier);
    Node* last = earlier.lastChild();
    Position meeting = is_text(last) ? Position { last, node_length(*last) } : Position { &earlier, node_length(earlier) };
    while (Node* child = later.firstChild())
        move_node(*child, earlier, nullptr);
    remove_node(later);
    return meeting;
}

Position delete_selection(const Selection& selection)
{
    if (selection.collapsed())
        return selection.focus();
    Element* first = enclosing_paragraph(*selection.start().node);
    Element* last = enclosing_paragraph(*selection.end().node);
    Position caret = delete_contents(selection);
    // Joined, the two meet where the selection was (the caret's text may have gone).
    if (first && last && first != last && !first->contains(last) && !last->contains(first) && can_join(*first, *last))
        return join(*first, *last);
    return caret;
}

}  // namespace platform::dhtml::editing
