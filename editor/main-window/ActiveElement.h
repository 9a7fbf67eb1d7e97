#pragma once

#include "platform/dhtml/control/DHTMLEdit.h"

namespace editor {

// The design document's active element; fails with error 91 when there is none.
platform::dhtml::Element& active_element(platform::dhtml::DHTMLEdit& view);

} // namespace editor
