#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class CheckBox;
}

namespace platform::forms::qt {

// A check box: cleared, ticked or greyed as the model holds it. The user's click
// asks the model, which ticks or clears the box.
class CheckBoxPeer : public WidgetPeer {
public:
    explicit CheckBoxPeer(CheckBox& box);

    bool double_clicks() const override { return false; }

protected:
    void apply(Aspect aspect) override;

private:
    CheckBox& m_box;
};

} // namespace platform::forms::qt
