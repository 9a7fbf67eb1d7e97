#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class CommandButton;
}

namespace platform::forms::qt {

// A push button; the graphical style shows its picture. Its click (mouse, access
// key, Space or Enter while it has the focus) raises Click.
class CommandButtonPeer : public WidgetPeer {
public:
    explicit CommandButtonPeer(CommandButton& button);

    void after_model_key(KeyStroke stroke) override;
    bool double_clicks() const override { return false; }

protected:
    void apply(Aspect aspect) override;
    QPalette::ColorRole back_role() const override { return QPalette::Button; }
    QPalette::ColorRole fore_role() const override { return QPalette::ButtonText; }
    bool fills_background() const override { return false; }

private:
    CommandButton& m_button;
};

} // namespace platform::forms::qt
