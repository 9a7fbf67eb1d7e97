#include "platform/dhtml/WrittenContent.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/Serializer.h"

namespace platform::dhtml {

WrittenContent write_content(const Node& node)
{
    WrittenContent written { &node, node.ownerDocument().version(), {}, {}, {}, true };
    // Room for what an element held when it was read, and some more for what
    // was added since: a large content grown step by step would be copied
    // again at every step.
    if (node.is_element()) {
        const Span& start = node.source();
        const Span& end = static_cast<const Element&>(node).end_tag();
        if (!end.empty() && end.chunk == start.chunk && end.offset > start.end())
            written.text.reserve((end.offset - start.end()) + (end.offset - start.end()) / 4);
    }
    Serializer serializer(written.text);
    for (Node* child = node.firstChild(); child; child = child->nextSibling()) {
        written.children.push_back(child);
        written.starts.push_back(written.text.size());
        std::size_t closed = serializer.ends_closed();
        serializer.write_node(*child);
        written.places_known = written.places_known && serializer.ends_closed() == closed;
    }
    written.starts.push_back(written.text.size());
    return written;
}

}  // namespace platform::dhtml
