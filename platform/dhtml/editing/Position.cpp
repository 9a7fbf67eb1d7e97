#include "platform/dhtml/editing/Position.h"

#include "platform/dhtml/Text.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::dhtml::editing {

bool is_text(const Node* node)
{
    return node && node->is_text();
}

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
// comment or doctype, and each run of adjacent texts that has characters.
struct Child {
    Node* first;
    Node* last;
    std::uint32_t length;  // characters of a run of texts
};

std::vector<Child> children_of(const Node& parent)
{
    std::vector<Child> children;
    for (Node* node = parent.firstChild(); node; node = node->nextSibling()) {
        if (!is_text(node)) {
            children.push_back(Child { node, node, 0 });
            continue;
        }
        Child run { node, node, node_length(*node) };
        while (is_text(run.last->nextSibling())) {
            run.last = run.last->nextSibling();
            run.length += node_length(*run.last);
        }
        if (run.length > 0)
            children.push_back(run);
        node = run.last;
    }
    return children;
}

// The child a node is part of, and the characters of its run before it.
struct Place {
    std::uint32_t index;
    std::uint32_t chars_before;
    bool found;
};

Place place_of(const Node& node)
{
    std::vector<Child> children = children_of(*node.parentNode());
    for (std::uint32_t i = 0; i < children.size(); ++i) {
        std::uint32_t before = 0;
        for (Node* n = children[i].first;; n = n->nextSibling()) {
            if (n == &node)
                return Place { i, before, true };
            before += is_text(n) ? node_length(*n) : 0;
            if (n == children[i].last)
                break;
        }
    }
    // An empty run of texts: the place of the next child.
    std::uint32_t index = 0;
    for (Node* n = node.parentNode()->firstChild(); n && n != &node; n = n->nextSibling())
        if (!is_text(n) || (index < children.size() && children[index].last == n))
            ++index;
    return Place { index, 0, false };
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
        std::vector<Child> children = children_of(*node);
        if (index >= children.size())
            return nullptr;
        node = children[index].first;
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
    std::vector<Child> children = children_of(node);
    std::uint32_t index = child ? place_of(*child).index : static_cast<std::uint32_t>(children.size());
    return PositionPath { path_of(node), index };
}

Position position_at(Node& root, const PositionPath& path)
{
    Node* node = node_at(root, path.node);
    if (!node)
        return {};
    if (!is_text(node)) {
        std::vector<Child> children = children_of(*node);
        std::uint32_t index = std::min<std::uint32_t>(path.offset, static_cast<std::uint32_t>(children.size()));
        Node* before = index < children.size() ? children[index].first : nullptr;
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
