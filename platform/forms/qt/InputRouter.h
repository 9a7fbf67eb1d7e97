#pragma once

#include "platform/forms/Keys.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>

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
//
// While a widget works on a key out of the model's sight (KeyRoute::
// widget_reports: the design view's browser hands its keys back later), the
// program's later keys and mouse input wait, in order, as they wait in the
// window system's queue until the key before them is done: each then goes on
// as if it came at that moment, a key to the widget that has the focus then.
class InputRouter : public QObject {
public:
    InputRouter();

    bool eventFilter(QObject* watched, QEvent* event) override;
    // The widget has handed the key it took to the model, or never will: the
    // input that waited goes on.
    void key_reported();
    // Whether a key is out or input waits.
    bool holding() const { return m_key_out || !m_waiting.empty(); }

private:
    bool key_press(QWidget* widget, FormWindowPeer& window, QKeyEvent& event);
    bool key_release(QWidget* widget, FormWindowPeer& window, QKeyEvent& event);
    bool mouse(QWidget* widget, FormWindowPeer& window, QMouseEvent& event);
    void focus_in(QWidget* widget, FormWindowPeer& window, QFocusEvent& event);
    // The same event again, on its way up to the parents of the widget that saw it first.
    bool seen_before(QWidget* widget, QEvent* event);
    // Keeps an event that comes while a key is out or other input waits.
    bool held(QWidget* widget, QEvent& event);
    // Hands the oldest waiting event on; the next follows on the next turn.
    void replay();

    struct Waiting {
        QPointer<QWidget> widget; // where a mouse event goes
        std::unique_ptr<QEvent> event;
    };
    std::deque<Waiting> m_waiting;
    bool m_key_out = false;
    QTimer m_give_up; // a key the widget keeps to itself holds the input no longer than this
    QEvent* m_replayed = nullptr; // the waiting event being handed on

    const QEvent* m_last_event = nullptr;
    quint64 m_last_timestamp = 0;
    QPointer<QWidget> m_last_receiver;
    Control* m_pressed = nullptr; // the control of the last mouse press
    bool m_double = false; // that press was the second of a double click
    bool m_forwarding = false; // handing an event to its widget ahead of the model
};

} // namespace platform::forms::qt
