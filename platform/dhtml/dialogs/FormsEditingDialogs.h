#pragma once

#include "platform/dhtml/editing/EditingDialogs.h"

namespace platform::forms {
class Control;
}

namespace platform::dhtml::dialogs {

// The editing control's windows as windows of the forms runtime, owned by the
// window of the control that hosts the design view.
//
//   FormsEditingDialogs dialogs(DHTMLEdit1);
//   editor.set_dialogs(&dialogs);
class FormsEditingDialogs final : public editing::EditingDialogs {
public:
    explicit FormsEditingDialogs(forms::Control& host) : m_host(host) {}

    void find_text(editing::Editor& editor) override;
    void font(editing::Editor& editor) override;
    void hyperlink(editing::Editor& editor) override;
    void image(editing::Editor& editor) override;
    // Fails when no element is selected.
    void properties(editing::Editor& editor) override;

private:
    forms::Control& m_host;
};

}  // namespace platform::dhtml::dialogs
