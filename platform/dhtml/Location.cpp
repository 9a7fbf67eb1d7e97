/*
 * Assigning href asks the window to navigate; the stored href is not touched here.
 */
#include "platform/dhtml/Location.h"

#include "platform/dhtml/Window.h"

namespace platform::dhtml {

void Location::set_href(std::string_view address)
{
    m_window.navigate(address);
}

}  // namespace platform::dhtml
