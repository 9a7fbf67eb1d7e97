#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class DriveListBox;
}

namespace platform::forms::qt {

// The drive list: a drop-down of the drives; picking one chooses it in the model.
class DriveListBoxPeer : public WidgetPeer {
public:
    explicit DriveListBoxPeer(DriveListBox& drives);

    KeyRoute key_route(KeyStroke stroke) const override;

protected:
    void apply(Aspect aspect) override;
    QPalette::ColorRole back_role() const override { return QPalette::Base; }
    QPalette::ColorRole fore_role() const override { return QPalette::Text; }
    bool fills_background() const override { return false; }

private:
    DriveListBox& m_drives;
};

} // namespace platform::forms::qt
