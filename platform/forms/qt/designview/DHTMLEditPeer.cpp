/*
 * Ties the design view control to a DesignView widget built on the control's engine and editor,
 * and sorts the control's keys between the widget and the model.
 */
#include "platform/forms/qt/designview/DHTMLEditPeer.h"

#include "platform/dhtml/control/DHTMLEdit.h"
#include "platform/forms/Keys.h"
#include "platform/forms/qt/designview/DesignView.h"

namespace platform::forms::qt::designview {

DHTMLEditPeer::DHTMLEditPeer(dhtml::DHTMLEdit& control)
    : WidgetPeer(control, new DesignView(control.engine(), control.editor(), WidgetPeer::parent_widget(control)))
{
    apply_all();
}

DHTMLEditPeer::~DHTMLEditPeer()
{
    // The widget can be deleted before the peer. When it survives, detaching stops it from
    // watching or editing the page.
    if (widget())
        view().detach();
}

DesignView& DHTMLEditPeer::view() const
{
    return static_cast<DesignView&>(*widget());
}

KeyRoute DHTMLEditPeer::key_route(KeyStroke stroke) const
{
    // Navigation keys are routed before modifiers are checked. So Ctrl+Left still goes to the
    // widget with events, while Ctrl+B, F5 and Tab go to the model.
    bool command = stroke.shift & (shift::Ctrl | shift::Alt);
    switch (stroke.key) {
    case key::Left:
    case key::Right:
    case key::Up:
    case key::Down:
    case key::Home:
    case key::End:
    case key::PageUp:
    case key::PageDown:
        return KeyRoute::widget_with_events;
    case key::Tab:
    case key::Escape:
        return KeyRoute::model;
    default:
        break;
    }
    if (command || (stroke.key >= key::F1 && stroke.key < key::F1 + 24))
        return KeyRoute::model;
    return KeyRoute::widget_with_events;
}

std::unique_ptr<ControlPeer> create_design_view_peer(Control& control)
{
    if (auto* design_view = dynamic_cast<dhtml::DHTMLEdit*>(&control))
        return std::make_unique<DHTMLEditPeer>(*design_view);
    return nullptr;
}

}  // namespace platform::forms::qt::designview
