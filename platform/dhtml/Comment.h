#pragma once

#include "platform/dhtml/Node.h"

#include <string>
#include <string_view>

namespace platform::dhtml {

// A comment, or markup that browsers read as one ("<?xml ...>", "<!x>", "</ x>").
class Comment final : public Node {
public:
    explicit Comment(Document* document) : Node(document, NodeType::comment) {}

    // The comment's text without its delimiters.
    std::string data() const;
};

// The text of a comment token without its delimiters.
std::string comment_data(std::string_view token);
// What ends a comment token that the end of its source cut off ("-->", "->",
// ">"), keeping its text; empty for a token that ends.
std::string_view comment_closer(std::string_view token);

}  // namespace platform::dhtml
