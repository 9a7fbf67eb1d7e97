/*
 * Turns a selection into a pair of position paths, anchor first and focus second.
 */
#include "platform/dhtml/editing/Selection.h"

namespace platform::dhtml::editing {

SelectionPath path_of(const Selection& selection)
{
    return SelectionPath { path_of(selection.anchor()), path_of(selection.focus()) };
}

}  // namespace platform::dhtml::editing
