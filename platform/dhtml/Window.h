#pragma once

#include "platform/dhtml/Location.h"

#include <string_view>

namespace platform::dhtml {

class Navigator;

// The window that shows a document.
class Window {
public:
    Window() : m_location(*this) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Location& location() { return m_location; }
    // Shows the file or address; the page it shows replaces the document.
    void navigate(std::string_view address);

    void set_navigator(Navigator* navigator) { m_navigator = navigator; }
    // The address of the page shown, as the host reports it after a load.
    void set_current_address(std::string_view address) { m_location.m_href = address; }

private:
    Location m_location;
    Navigator* m_navigator = nullptr;
};

}  // namespace platform::dhtml
