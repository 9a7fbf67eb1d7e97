#pragma once

#include "platform/dhtml/Span.h"

#include <cstdint>

namespace platform::dhtml {

class Document;
class Element;

enum class NodeType : std::uint8_t { document, document_type, element, text, comment };

// A node of the document tree. Nodes belong to their document, which allocates
// and frees them; a node removed from the tree is gone, so callers keep no
// pointers to nodes across a change of the content that held them.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    NodeType type() const { return m_type; }
    bool is_element() const { return m_type == NodeType::element; }
    bool is_text() const { return m_type == NodeType::text; }
    Document& ownerDocument() const { return *m_document; }

    Node* parentNode() const { return m_parent; }
    Element* parentElement() const;
    Node* firstChild() const { return m_first_child; }
    Node* lastChild() const { return m_last_child; }
    Node* nextSibling() const { return m_next; }
    Node* previousSibling() const { return m_previous; }

    // The node after this one in tree order, staying inside root's subtree.
    Node* next_in_tree(const Node* root) const;
    // The node after this one's subtree in tree order, staying inside root's subtree.
    Node* next_skipping_children(const Node* root) const;
    bool contains(const Node* other) const;

    // The source bytes of the node itself: the start tag of an element, the
    // whole token of text, comments and doctypes.
    const Span& source() const { return m_source; }
    // True while nothing in the node's subtree has changed since it was read:
    // the subtree is then one run of source bytes.
    bool pristine() const { return m_pristine; }
    // The node's number in its document: given anew each time the node is put
    // into a tree (0 for a node never put in one), so a node the view showed
    // and a node moved or made since have different numbers.
    std::uint32_t number() const { return m_number; }

protected:
    Node(Document* document, NodeType type) : m_document(document), m_type(type) {}
    ~Node() = default;

private:
    friend class Document;
    friend class TreeBuilder;

    Document* m_document;
    Node* m_parent = nullptr;
    Node* m_first_child = nullptr;
    Node* m_last_child = nullptr;
    Node* m_next = nullptr;
    Node* m_previous = nullptr;
    Span m_source;
    std::uint32_t m_number = 0;
    NodeType m_type;
    bool m_pristine = true;
};

}  // namespace platform::dhtml
