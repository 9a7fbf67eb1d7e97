#pragma once

#include "platform/dhtml/DocumentObserver.h"

#include <cstdint>
#include <unordered_map>

namespace platform::dhtml {

class Document;
class Node;

// What changed in a document since a view last took the changes, as the
// document tells its observers. The view shows the nodes numbered up to its
// mark (see Node::number): a change is recorded only where the view shows the
// place, as the shown node it happened at. A whole new content (a load) is one
// change that stands for everything. Each view keeps a log of its own.
//
//   ChangeLog log;
//   document.add_observer(log);
//   ... edits ...
//   if (log.replaced()) show_all(); else for (auto [node, places] : log.changes()) ...
//   log.taken(document);
class ChangeLog final : public DocumentObserver {
public:
    // Where, at a node, the page changed.
    enum Place : std::uint8_t {
        node = 1,       // the node is new there, or its own text changed (a text, a comment)
        after = 2,      // children right after the node came or went
        before = 4,     // children right before the node came or went
        children = 8,   // the node lost all its children
        start_tag = 16, // the element's start tag, so its attributes, changed
    };

    // Whether the view shows the node: the document itself, and the nodes
    // numbered up to the mark.
    bool shown(const Node& node) const;

    // Whether the document took a whole new content since the changes were taken.
    bool replaced() const { return m_replaced; }
    // The changes by node (a mask of Place), for nodes still alive.
    const std::unordered_map<Node*, std::uint8_t>& changes() const { return m_changes; }
    // The view now shows the document as it stands: the mark moves to the
    // document's last number and the log starts empty.
    void taken(const Document& document);

    void inserted(Node& child) override;
    void removing(Node& child) override;
    void source_changed(Node& node) override;
    void freeing(Node& node) override;
    void content_replaced() override;

private:
    void record(Node& node, Place place);

    std::unordered_map<Node*, std::uint8_t> m_changes;
    std::uint32_t m_shown_up_to = 0;
    bool m_replaced = true;
};

}  // namespace platform::dhtml
