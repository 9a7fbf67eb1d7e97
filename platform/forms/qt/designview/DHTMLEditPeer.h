#pragma once

#include "platform/forms/qt/WidgetPeer.h"

#include <memory>

namespace platform::dhtml {
class DHTMLEdit;
}

namespace platform::forms::qt::designview {

class DesignView;

// The peer of the design view control: a DesignView on the control's engine.
// The mouse goes to the widget after the model's events (the caret, the
// selection, dragging), a click raises onclick on release, a double click
// ondblclick, the right button ShowContextMenu; keys that edit or move the
// caret raise KeyDown and KeyUp (so onkeyup) and then edit the page in the
// widget; keys with Ctrl or Alt and the function keys go to the model, where
// the window's menu shortcuts take them.
class DHTMLEditPeer final : public WidgetPeer {
public:
    explicit DHTMLEditPeer(dhtml::DHTMLEdit& control);
    ~DHTMLEditPeer() override;

    DesignView& view() const;

    KeyRoute key_route(KeyStroke stroke) const override;
    bool clicks_on_release() const override { return true; }
};

// The peer for a control the design view library knows (the design view
// control); null for every other kind.
std::unique_ptr<ControlPeer> create_design_view_peer(Control& control);

}  // namespace platform::forms::qt::designview
