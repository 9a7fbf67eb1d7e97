#pragma once

#include <string_view>

namespace platform::dhtml {

// Shows a file or web address in the document's window (the host loads it).
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void navigate(std::string_view address) = 0;
};

}  // namespace platform::dhtml
