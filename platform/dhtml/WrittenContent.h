#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::dhtml {

class Node;

// A node's content as written (an element's innerHTML, or the page's text for
// the document), with where each child starts in it, at the version of the
// document it was written at.
struct WrittenContent {
    const Node* node = nullptr;
    std::uint64_t version = 0;
    std::string text;
    std::vector<Node*> children;
    // Where each child starts, and the end of the text.
    std::vector<std::size_t> starts;
    // False where a child's writing closed an end left open before it (it
    // changed bytes written before it): the places are not known then.
    bool places_known = true;
};

WrittenContent write_content(const Node& node);

}  // namespace platform::dhtml
