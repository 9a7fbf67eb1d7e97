/*
 * Returns the design document's active element by reference. A null activeElement becomes a thrown
 * object_not_set error, which the skip-wrapped callers silently ignore.
 */
#include "editor/main-window/ActiveElement.h"

#include "platform/error/Error.h"

namespace editor {

platform::dhtml::Element& active_element(platform::dhtml::DHTMLEdit& view)
{
    platform::dhtml::Element* element = view.DOM().activeElement();
    if (!element)
        throw platform::Error(platform::error_number::object_not_set, "DHTMLEdit");
    return *element;
}

} // namespace editor
