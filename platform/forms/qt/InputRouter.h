#pragma once

#include "platform/forms/Keys.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace platform::forms {
class Control;
}

namespace platform::forms::qt {

class FormWindowPeer;
class WidgetPeer;

// A key as the model takes it: the key with its shift state, or, when the
// keyboard's layout types another character than that key would (text), the
// character.
void give_key(Control& control, KeyStroke stroke, const QString& text);

// Watches the input of every widget of the program's windows and hands it to the
// model as the user's input: keys (menu shortcuts first, whichever control has
// the focus), mouse presses, moves, releases and clicks with their twips
// positions, focus changes. A window whose Enabled is false takes no input at
// all, its menu bar and access keys included.
class InputRouter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key_press(QWidget* widget, FormWindowPeer& window, QKeyEvent& event);
    bool key_release(QWidget* widget, FormWindowPeer& window, QKeyEvent& event);
    bool mouse(QWidget* widget, FormWindowPeer& window, QMouseEvent& event);
    void focus_in(QWidget* widget, FormWindowPeer& window, QFocusEvent& event);
    // The same event again, on its way up to the parents of the widget that saw it first.
    bool seen_before(QWidget* widget, QEvent* event);

    const QEvent* m_last_event = nullptr;
    quint64 m_last_timestamp = 0;
    QPointer<QWidget> m_last_receiver;
    Control* m_pressed = nullptr; // the control of the last mouse press
    bool m_double = false; // that press was the second of a double click
    bool m_forwarding = false; // handing an event to its widget ahead of the model
};

} // namespace platform::forms::qt
