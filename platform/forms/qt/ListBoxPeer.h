#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class ListBox;
}

namespace platform::forms::qt {

// A list with a single selection. The row the user picks becomes ListIndex.
class ListBoxPeer : public WidgetPeer {
public:
    explicit ListBoxPeer(ListBox& list);

    KeyRoute key_route(KeyStroke stroke) const override;

protected:
    void apply(Aspect aspect) override;
    QPalette::ColorRole back_role() const override { return QPalette::Base; }
    QPalette::ColorRole fore_role() const override { return QPalette::Text; }
    bool fills_background() const override { return false; }

private:
    ListBox& m_list;
};

} // namespace platform::forms::qt
