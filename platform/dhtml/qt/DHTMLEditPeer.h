#pragma once

#include "platform/dhtml/DesignEngine.h"
#include "platform/forms/qt/WidgetPeer.h"

#include <memory>

namespace platform::dhtml {
class DHTMLEdit;
}

namespace platform::dhtml::qt {

class DesignView;

// The peer of the design view control: a DesignView on the control's engine.
// Every key goes to the browser, whose part of the view hands the control
// those that edit (as the user's key input, so the window's shortcuts, KeyDown,
// KeyPress and KeyUp come first) and moves the caret itself for the others
// (raising KeyDown and KeyUp); the program's later input waits until the
// browser has handed the key back. Until the browser shows the page, keys go
// to the control straight away, at the engine's caret. The mouse goes to the model's events and to the
// browser; a click raises onclick, a double click ondblclick, both once the
// selection they made is the engine's; the right button raises ShowContextMenu
// and never reaches the browser. A drop raises DragDrop. The control's printing
// prints the page as the view shows it.
class DHTMLEditPeer final : public forms::qt::WidgetPeer {
public:
    explicit DHTMLEditPeer(DHTMLEdit& control);
    ~DHTMLEditPeer() override;

    DesignView& view() const;

    forms::qt::KeyRoute key_route(forms::KeyStroke) const override;
    bool double_clicks() const override { return false; }

private:
    DHTMLEdit& m_control;
    DesignEngine::PrintHandler m_backend_printing; // the control's printing without a view
};

// The peer for a control of the design view's kind; null for every other kind.
std::unique_ptr<forms::ControlPeer> create_design_view_peer(forms::Control& control);

}  // namespace platform::dhtml::qt
