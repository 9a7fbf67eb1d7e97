#pragma once

namespace platform::dhtml {

class Node;

// Watches a document. A document tells every observer it has, synchronously:
// each change of its tree as it happens, at the node where it happens, and,
// once a change (or a move of the caret or the selection) is complete, that
// the display changed. An observer overrides what it watches.
class DocumentObserver {
public:
    virtual ~DocumentObserver() = default;

    // The node was put into the tree, with what it holds.
    virtual void inserted(Node&) {}
    // The node is about to leave the tree; its neighbours still stand beside it.
    virtual void removing(Node&) {}
    // The node's own markup changed: the text of a text or a comment, the
    // start tag (so the attributes) of an element.
    virtual void source_changed(Node&) {}
    // The node is about to be freed: nothing may keep it.
    virtual void freeing(Node&) {}
    // The document takes a whole new content (a load): every node goes.
    virtual void content_replaced() {}

    // The content changed (and, with the editing side, the caret or the
    // selection); the observer sees the new state.
    virtual void display_changed() {}
};

}  // namespace platform::dhtml
