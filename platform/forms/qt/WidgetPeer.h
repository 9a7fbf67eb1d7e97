#pragma once

#include "platform/forms/Keys.h"
#include "platform/forms/Peer.h"

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace platform::forms {
class Control;
}

namespace platform::forms::qt {

// Where a key the user presses on a control goes.
enum class KeyRoute {
    model, // the model's key input (shortcuts, key events, the control's action)
    widget_with_events, // key down and key up events, then the widget's own action (caret moves the model lacks)
    widget, // the widget alone (Tab moves the focus)
    widget_reports, // the widget, which hands the key to the model later (the design view's browser)
};

// The peer of a control shown as a widget. It mirrors what every control has
// (place, size, visibility, enabled state, font, colours, tooltip, pointer); a
// kind adds its own aspects in apply(). The widget stands in the widget of the
// control's container, or in the window's client area.
class WidgetPeer : public ControlPeer {
public:
    WidgetPeer(Control& control, QWidget* widget);
    ~WidgetPeer() override;

    Control& control() const { return m_control; }
    QWidget* widget() const { return m_widget; }

    void changed(Aspect aspect) override;
    // Applies every aspect; the kind's constructor calls it once its widget is set up.
    void apply_all();

    // The peer of a widget or of the nearest widget above it that has one.
    static WidgetPeer* of(const QWidget* widget);
    // The widget that a control of this container (null: the window) stands in.
    static QWidget* parent_widget(Control& control);

    virtual KeyRoute key_route(KeyStroke stroke) const;
    // After the model took a key: the action a kind adds (a button's Space).
    virtual void after_model_key(KeyStroke) { }
    // Click comes from the mouse release (labels, pictures, frames); the kinds
    // with an action of their own raise it themselves.
    virtual bool clicks_on_release() const { return false; }
    // A second press raises DblClick (false: it is one more press, as on a button).
    virtual bool double_clicks() const { return true; }
    // The widget sees the mouse after the model's events (caret, selection, drag).
    virtual bool widget_takes_mouse() const { return true; }

protected:
    virtual void apply(Aspect) { }
    // The palette roles the control's BackColor and ForeColor paint.
    virtual QPalette::ColorRole back_role() const { return QPalette::Window; }
    virtual QPalette::ColorRole fore_role() const { return QPalette::WindowText; }
    virtual bool fills_background() const { return true; }

    // The owner of this peer's signal connections: they end with the peer.
    QObject m_context;
    // True while the peer writes the model's state into the widget.
    bool m_applying = false;

private:
    void apply_place();
    void apply_colors();

    Control& m_control;
    QPointer<QWidget> m_widget;
};

} // namespace platform::forms::qt
