#include "platform/dhtml/editing/Position.h"

#include "platform/dhtml/Text.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::dhtml::editing {

std::uint32_t node_length(const Node& node)
{
    if (node.type() == NodeType::text)
        return static_cast<std::uint32_t>(text::char_count(static_cast<const Text&>(node).data()));
    std::uint32_t count = 0;
    for (const Node* child = node.firstChild(); child; child = child->nextSibling())
        ++count;
    return count;
}

namespace {

// The path of the node followed by the offset: positions compare as these keys
// do, a shorter key before every longer one it starts.
std::vector<std::uint32_t> key_of(const Position& position)
{
    std::vector<std::uint32_t> key;
    key.push_back(position.offset);
    for (const Node* n = position.node; n->parentNode(); n = n->parentNode()) {
        std::uint32_t index = 0;
        for (const Node* sibling = n->previousSibling(); sibling; sibling = sibling->previousSibling())
            ++index;
        key.push_back(index);
    }
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

int compare(const Position& a, const Position& b)
{
    if (a.node == b.node)
        return a.offset < b.offset ? -1 : a.offset > b.offset ? 1 : 0;
    std::vector<std::uint32_t> key_a = key_of(a);
    std::vector<std::uint32_t> key_b = key_of(b);
    if (std::lexicographical_compare(key_a.begin(), key_a.end(), key_b.begin(), key_b.end()))
        return -1;
    return key_a == key_b ? 0 : 1;
}

namespace {

// The children of a node as the parser would make them again: each element,
// comment or doctype, and each run of adjacent texts that has characters. A
// child is named by its first node.

// The first child from node on (node or one after it), nullptr when none.
Node* child_from(Node* node)
{
    while (is_text(node)) {
        Node* first = node;
        bool characters = false;
        for (; is_text(node); node = node->nextSibling())
            characters = characters || static_cast<const Text*>(node)->has_characters();
        if (characters)
            return first;
    }
    return node;
}

// The first node after the child that starts at node.
Node* after_child(Node* node)
{
    if (!is_text(node))
        return node->nextSibling();
    while (is_text(node))
        node = node->nextSibling();
    return node;
}

// The child at index, nullptr past the last.
Node* child_at_index(const Node& parent, std::uint32_t index)
{
    Node* child = child_from(parent.firstChild());
    for (std::uint32_t i = 0; child && i < index; ++i)
        child = child_from(after_child(child));
    return child;
}

std::uint32_t child_count(const Node& parent)
{
    std::uint32_t count = 0;
    for (Node* child = child_from(parent.firstChild()); child; child = child_from(after_child(child)))
        ++count;
    return count;
}

// The child a node is part of, and the characters of its run before it; not
// found for a text of a run without characters, which stands at the index of
// the next child.
struct Place {
    std::uint32_t index;
    std::uint32_t chars_before;
    bool found;
};

Place place_of(const Node& node)
{
    std::uint32_t index = 0;
    for (Node* n = node.parentNode()->firstChild();;) {
        if (!is_text(n)) {
            if (n == &node)
                return Place { index, 0, true };
            ++index;
            n = n->nextSibling();
            continue;
        }
        Node* first = n;
        bool characters = false;
        bool holds_node = false;
        for (; is_text(n); n = n->nextSibling()) {
            characters = characters || static_cast<const Text*>(n)->has_characters();
            holds_node = holds_node || n == &node;
        }
        if (holds_node) {
            std::uint32_t before = 0;
            for (const Node* text = first; characters && text != &node; text = text->nextSibling())
                before += node_length(*text);
            return Place { index, before, characters };
        }
        index += characters ? 1 : 0;
    }
}

}  // namespace

NodePath path_of(const Node& node)
{
    NodePath path;
    for (const Node* n = &node; n->parentNode(); n = n->parentNode())
        path.push_back(place_of(*n).index);
    std::reverse(path.begin(), path.end());
    return path;
}

Node* node_at(Node& root, const NodePath& path)
{
    Node* node = &root;
    for (std::uint32_t index : path) {
        node = child_at_index(*node, index);
        if (!node)
            return nullptr;
    }
    return node;
}

PositionPath path_of(const Position& position)
{
    Node& node = *position.node;
    if (is_text(&node) && node.parentNode()) {
        Place place = place_of(node);
        NodePath parent = path_of(*node.parentNode());
        if (!place.found)
            return PositionPath { parent, place.index };
        parent.push_back(place.index);
        return PositionPath { parent, place.chars_before + position.offset };
    }
    // Before child offset: inside a run of texts when it stands between two.
    Node* child = node.firstChild();
    for (std::uint32_t i = 0; child && i < position.offset; ++i)
        child = child->nextSibling();
    if (is_text(child) && is_text(child->previousSibling()))
        return path_of(Position { child, 0 });
    std::uint32_t index = child ? place_of(*child).index : child_count(node);
    return PositionPath { path_of(node), index };
}

Position position_at(Node& root, const PositionPath& path)
{
    Node* node = node_at(root, path.node);
    if (!node)
        return {};
    if (!is_text(node)) {
        Node* before = child_at_index(*node, path.offset);
        std::uint32_t offset = 0;
        for (Node* n = node->firstChild(); n && n != before; n = n->nextSibling())
            ++offset;
        return Position { node, offset };
    }
    std::uint32_t offset = path.offset;
    for (Node* text = node;; text = text->nextSibling()) {
        std::uint32_t length = node_length(*text);
        if (offset <= length || !is_text(text->nextSibling()))
            return Position { text, std::min(offset, length) };
        offset -= length;
    }
}

}  // namespace platform::dhtml::editing
