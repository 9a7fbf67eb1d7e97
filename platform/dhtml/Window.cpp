/*
 * Asks the navigator set on the window to navigate, raising an invalid-call error when no
 * navigator is set.
 */
#include "platform/dhtml/Window.h"

#include "platform/dhtml/Navigator.h"
#include "platform/error/Error.h"

namespace platform::dhtml {

void Window::navigate(std::string_view address)
{
    if (!m_navigator)
        throw Error(error_number::invalid_call, "DHTMLEdit", "The document's window cannot navigate.");
    m_navigator->navigate(address);
}

}  // namespace platform::dhtml
