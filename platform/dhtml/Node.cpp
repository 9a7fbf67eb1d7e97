/*
 * Walks the tree through its parent and sibling links in document order, bounded by a given
 * subtree.
 */
#include "platform/dhtml/Node.h"

#include "platform/dhtml/Element.h"

namespace platform::dhtml {

Element* Node::parentElement() const
{
    return m_parent && m_parent->is_element() ? static_cast<Element*>(m_parent) : nullptr;
}

Node* Node::next_in_tree(const Node* root) const
{
    if (m_first_child)
        return m_first_child;
    return next_skipping_children(root);
}

Node* Node::next_skipping_children(const Node* root) const
{
    const Node* node = this;
    // Climbs until some ancestor has a next sibling, stopping at root so root's own siblings are
    // never reached; called on root itself, it gives nullptr.
    while (node && node != root) {
        if (node->m_next)
            return node->m_next;
        node = node->m_parent;
    }
    return nullptr;
}

bool Node::contains(const Node* other) const
{
    // A node counts as containing itself.
    for (; other; other = other->m_parent)
        if (other == this)
            return true;
    return false;
}

}  // namespace platform::dhtml
