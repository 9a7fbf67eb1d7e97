#pragma once

#include "platform/dhtml/Node.h"

#include <cstdint>
#include <vector>

namespace platform::dhtml::editing {

// A place in the document tree: in a text node, before the character at offset
// (offsets count characters of the decoded text); in any other node, before
// the child at offset.
struct Position {
    Node* node = nullptr;
    std::uint32_t offset = 0;

    bool operator==(const Position&) const = default;
};

// Whether there is a node and it is a text.
inline bool is_text(const Node* node)
{
    return node && node->is_text();
}

// The number of places a position can take in a node: characters of a text,
// children of another node.
std::uint32_t node_length(const Node& node);

// Tree order of two positions of one document: negative, zero or positive.
int compare(const Position& a, const Position& b);

// The way from the document to a node, as it holds when the page is written
// and read again: at each level the index among the children where a run of
// adjacent texts counts as one child and a run of empty texts as none (the
// parser makes one text of a run, and none of an empty one).
using NodePath = std::vector<std::uint32_t>;

NodePath path_of(const Node& node);
// The node at the end of a path (the first text of a run), or null when the
// tree no longer has it.
Node* node_at(Node& root, const NodePath& path);

// A position kept across changes that free nodes, and across writing and
// reading the page again: in a run of texts the offset counts the run's
// characters, elsewhere the children as NodePath counts them.
struct PositionPath {
    NodePath node;
    std::uint32_t offset = 0;

    bool operator==(const PositionPath&) const = default;
};

PositionPath path_of(const Position& position);
// The position a path names in the tree as it stands, its offset clamped;
// nullopt-like empty position (node null) when the path leads nowhere.
Position position_at(Node& root, const PositionPath& path);

}  // namespace platform::dhtml::editing
