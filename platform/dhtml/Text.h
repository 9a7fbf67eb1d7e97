#pragma once

#include "platform/dhtml/Node.h"

#include <string>
#include <string_view>

namespace platform::dhtml {

// A run of character data. It keeps its source form (character references as
// written); data() gives the characters.
class Text final : public Node {
public:
    explicit Text(Document* document) : Node(document, NodeType::text) {}

    // The text as written in the source.
    std::string_view raw() const;
    // The characters: references decoded, except inside script, style and
    // other elements whose content is not markup.
    std::string data() const;
    // Whether the text is read as written (its element's content is not markup).
    bool is_raw() const;
};

}  // namespace platform::dhtml
