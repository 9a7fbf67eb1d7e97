/*
 * Gives each window style the name used in the start echo and in TESSARY_WINDOW_STYLE.
 */
#include "platform/shell/WindowStyle.h"

namespace platform::shell {

std::string_view style_name(WindowStyle style)
{
    switch (style) {
    case WindowStyle::hidden:
        return "hidden";
    case WindowStyle::normal_focus:
        return "normal_focus";
    case WindowStyle::normal_no_focus:
        return "normal_no_focus";
    }
    // A value outside the three enumerators, such as a cast from 2, falls back to "normal_focus".
    return "normal_focus";
}

} // namespace platform::shell
