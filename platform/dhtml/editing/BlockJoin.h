#pragma once

#include "platform/dhtml/editing/Selection.h"

namespace platform::dhtml {
class Element;
}

namespace platform::dhtml::editing {

// Whether the content of `later` can stand at the end of `earlier`: not blocks
// that would end a P once the page is read again.
bool can_join(const Element& earlier, const Element& later);

// Puts the content of `later` at the end of `earlier` and removes `later`; the
// no-break space that held an empty one open goes. Gives the place where the
// two contents now meet.
Position join(Element& earlier, Element& later);

// Removes the selected content, as a key that replaces a selection does: when
// the selection began in one paragraph and ended in another, what is left of
// the two becomes one paragraph. Gives the caret.
Position delete_selection(const Selection& selection);

}  // namespace platform::dhtml::editing
