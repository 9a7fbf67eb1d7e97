#pragma once

#include <string>

namespace platform::dhtml {

class Node;

// A text picture of a subtree, one node a line, two blanks a level (the form of
// the html5lib tree tests): | <html>, |   <body>, |     "text", |     <!-- c -->,
// attributes as name="value" under their element. Implied elements end in
// " (implied)", end tags that closed nothing are shown as </name>. Adjacent
// texts show as one and empty ones not at all, as the page reads them.
std::string dump_tree(const Node& root);
// The same picture of the siblings from first up to end (exclusive; null:
// to the last), each with its subtree.
std::string dump_nodes(const Node& first, const Node* end);

}  // namespace platform::dhtml
