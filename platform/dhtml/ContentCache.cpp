/*
 * Holds one element's written content and rewrites it when the element or the document's version
 * differs.
 */
#include "platform/dhtml/ContentCache.h"

#include "platform/dhtml/Document.h"

namespace platform::dhtml {

const WrittenContent& ContentCache::of(const Element& element)
{
    if (m_content.node != &element || m_content.version != element.ownerDocument().version())
        m_content = write_content(element);
    return m_content;
}

}  // namespace platform::dhtml
