#pragma once

#include "platform/dhtml/Node.h"

#include <cstddef>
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
    // Whether data() holds any character (without decoding it).
    bool has_characters() const;
    // Whether the text is read as written (its element's content is not markup).
    bool is_raw() const;
    // Where the raw text ends open, so that other text written after it would
    // read into it (a reference cut off by its end, "<" with what may start a
    // tag, a CDATA section without its "]]>"); npos when it ends closed.
    std::size_t open_tail() const;
};

}  // namespace platform::dhtml
