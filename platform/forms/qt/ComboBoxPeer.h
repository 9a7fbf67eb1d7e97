#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class ComboBox;
}

namespace platform::forms::qt {

// A combo box: editable unless it is a drop-down list. The model edits the text;
// an item picked from the drop-down is chosen in the model.
class ComboBoxPeer : public WidgetPeer {
public:
    explicit ComboBoxPeer(ComboBox& box);

    KeyRoute key_route(KeyStroke stroke) const override;

protected:
    void apply(Aspect aspect) override;
    QPalette::ColorRole back_role() const override { return QPalette::Base; }
    QPalette::ColorRole fore_role() const override { return QPalette::Text; }
    bool fills_background() const override { return false; }

private:
    ComboBox& m_box;
};

} // namespace platform::forms::qt
