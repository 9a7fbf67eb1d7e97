#pragma once

#include <cstdint>

namespace platform::dhtml {

// A run of bytes in one of the document's source texts. A node keeps spans, not
// copies: a node nothing changed is written back by copying its spans.
struct Span {
    std::uint32_t chunk = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;

    bool empty() const { return length == 0; }
    std::uint32_t end() const { return offset + length; }
};

}  // namespace platform::dhtml
