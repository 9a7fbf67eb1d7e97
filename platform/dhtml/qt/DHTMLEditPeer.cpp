/*
 * Ties a DesignView to its DHTMLEdit control. The constructor makes the view the peer's widget and
 * routes the view's key, click, double-click and drop signals into the control's events. It also
 * points the engine's print handler at the view. The destructor restores the print handler that
 * was there before and, if the widget still exists, detaches the view from the engine.
 */
#include "platform/dhtml/qt/DHTMLEditPeer.h"

#include "platform/dhtml/control/DHTMLEdit.h"
#include "platform/dhtml/qt/DesignView.h"
#include "platform/forms/Application.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/InputRouter.h"
#include "platform/forms/qt/QtBackend.h"

namespace platform::dhtml::qt {

namespace {

// The browser has handed back the key it took.
void key_reported()
{
    // Tells the input router that the browser has given back the key it held, so input waiting
    // behind that key can go on.
    static_cast<forms::qt::QtBackend&>(forms::Application::current().backend()).input_router().key_reported();
}

}  // namespace

DHTMLEditPeer::DHTMLEditPeer(DHTMLEdit& control)
    : WidgetPeer(control, new DesignView(control.engine(), control.editor(), WidgetPeer::parent_widget(control)))
    , m_control(control)
    , m_backend_printing(control.engine().print_handler())
{
    DesignView* shown = &view();
    // Each connection uses m_context as its context object, so Qt drops the connection when
    // m_context goes.
    QObject::connect(shown, &DesignView::keyDown, &m_context, [&control](int code, int shift, const QString& text) {
        key_reported();
        forms::qt::give_key(control, forms::KeyStroke { code, shift }, text);
    });
    QObject::connect(shown, &DesignView::navigationKey, &m_context, [&control](bool down, int code, int shift) {
        // Only a key down is reported back to the router; a key up reports nothing.
        if (down)
            key_reported();
        forms::input::event(control, [&] {
            int key = code;
            if (down)
                control.KeyDown(key, shift);
            else
                control.KeyUp(key, shift);
        });
    });
    QObject::connect(shown, &DesignView::clicked, &m_context,
        [&control] { forms::input::event(control, [&] { control.clicked(); }); });
    QObject::connect(shown, &DesignView::doubleClicked, &m_context,
        [&control] { forms::input::event(control, [&] { control.DblClick(); }); });
    QObject::connect(shown, &DesignView::dropped, &m_context, [&control] { forms::input::drop(control); });
    control.engine().set_print_handler([shown](const std::string&, const std::string& title) {
        shown->print_page(QString::fromStdString(title));
    });
    apply_all();
}

DHTMLEditPeer::~DHTMLEditPeer()
{
    // Puts back the handler saved at construction, so the control prints without the view again.
    m_control.engine().set_print_handler(m_backend_printing);
    if (widget())
        view().detach();
}

DesignView& DHTMLEditPeer::view() const
{
    return static_cast<DesignView&>(*widget());
}

forms::qt::KeyRoute DHTMLEditPeer::key_route(forms::KeyStroke) const
{
    // Keys take the browser's route only while takes_keys holds; otherwise each key goes the
    // model's way.
    return view().takes_keys() ? forms::qt::KeyRoute::widget_reports : forms::qt::KeyRoute::model;
}

std::unique_ptr<forms::ControlPeer> create_design_view_peer(forms::Control& control)
{
    if (auto* design_view = dynamic_cast<DHTMLEdit*>(&control))
        return std::make_unique<DHTMLEditPeer>(*design_view);
    return nullptr;
}

}  // namespace platform::dhtml::qt
