#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml::editing {

// The system clipboard as the editing commands use it: the selection goes
// there as HTML and as text; paste takes the HTML, else the text.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void put(std::string_view html, std::string_view text) = 0;
    virtual std::string html() const = 0;
    virtual std::string text() const = 0;
};

}  // namespace platform::dhtml::editing
