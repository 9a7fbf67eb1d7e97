#pragma once

#include "platform/dhtml/editing/Clipboard.h"

namespace platform::dhtml::dialogs {

// The editing commands' clipboard: the forms backend's, HTML and text.
class FormsClipboard final : public editing::Clipboard {
public:
    void put(std::string_view html, std::string_view text) override;
    std::string html() const override;
    std::string text() const override;
};

}  // namespace platform::dhtml::dialogs
