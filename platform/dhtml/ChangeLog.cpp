/*
 * Collects the places where a document changed, as the document reports its edits, keeping only
 * those the view already shows.
 */
#include "platform/dhtml/ChangeLog.h"

#include "platform/dhtml/Document.h"

namespace platform::dhtml {

bool ChangeLog::shown(const Node& node) const
{
    // A node numbered 0 is never shown. With a mark of 10, nodes 1 to 10 are shown and node 11,
    // inserted since, is not.
    return node.type() == NodeType::document || (node.number() != 0 && node.number() <= m_shown_up_to);
}

void ChangeLog::taken(const Document& document)
{
    m_changes.clear();
    m_replaced = false;
    m_shown_up_to = document.last_node_number();
}

void ChangeLog::record(Node& node, Place place)
{
    // Places accumulate as a bit mask, so a node changed twice in different ways keeps both bits.
    m_changes[&node] |= place;
}

void ChangeLog::inserted(Node& child)
{
    Node* parent = child.parentNode();
    // Once the content is replaced, the log records nothing more, since that one change already
    // stands for everything.
    if (!m_replaced && parent && shown(*parent))
        record(child, node);
}

void ChangeLog::removing(Node& child)
{
    Node* parent = child.parentNode();
    if (m_replaced || !parent || !shown(*parent))
        return;
    // The neighbours stay; the run between them is what changed.
    if (Node* previous = child.previousSibling())
        record(*previous, after);
    else if (Node* next = child.nextSibling())
        record(*next, before);
    else
        record(*parent, children);
}

void ChangeLog::source_changed(Node& changed)
{
    if (m_replaced || !shown(changed))
        return;
    record(changed, changed.is_element() ? start_tag : node);
}

void ChangeLog::freeing(Node& node)
{
    // Drops the node so changes() never holds a dangling pointer; an empty map skips the lookup.
    if (!m_changes.empty())
        m_changes.erase(&node);
}

void ChangeLog::content_replaced()
{
    m_changes.clear();
    m_replaced = true;
}

}  // namespace platform::dhtml
