#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {

class Window;

// The address of the page a window shows; putting href shows another.
class Location {
public:
    explicit Location(Window& window) : m_window(window) {}

    const std::string& href() const { return m_href; }
    void set_href(std::string_view address);

private:
    friend class Window;

    Window& m_window;
    std::string m_href;
};

}  // namespace platform::dhtml
