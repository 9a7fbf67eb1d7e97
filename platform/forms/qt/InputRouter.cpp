/*
 * Filters the events of every widget in the program's windows and turns keys, mouse input, focus
 * changes and input-method commits into model input through the input:: calls. A filter result of
 * true means the model took the event in the widget's place. eventFilter dispatches by event type.
 * seen_before drops the copy of an event that reaches a parent after a child passed it on. held
 * queues keys and mouse events while a widget has a key out or earlier input still waits.
 * key_reported, called by the widget or by m_give_up after k_key_out_ms, clears that state and
 * schedules replay, which sends one queued event per event-loop turn.
 */
#include "platform/forms/qt/InputRouter.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Keys.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/KeyMapping.h"
#include "platform/forms/qt/QtText.h"
#include "platform/forms/qt/Twips.h"
#include "platform/forms/qt/WidgetPeer.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

namespace platform::forms::qt {

namespace {

// These types make up user input: a disabled form swallows all of them, and every other type
// except FocusIn passes the filter untouched.
bool is_input(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// The input that waits behind a key out of the model's sight.
bool waits(QEvent::Type type)
{
    // Wheel, Shortcut, ShortcutOverride and ContextMenu are left out, so they are handled at once
    // even while a key is out.
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Queued events of these types are replayed to the widget focused at replay time rather than to
// the widget they first came to.
bool goes_to_focus(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

// How long input waits at most for a key that is out.
constexpr int k_key_out_ms = 2000;

// Text that types characters, rather than a control character.
bool printable(const QString& text)
{
    // Empty text types nothing, so give_key falls back to the key code.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // A single control code, below 32 or equal to 127, makes the whole text count as not
        // printable.
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    }
    return true;
}

// The peer of a widget, while it still stands for that control.
bool still_peer(const QPointer<QWidget>& widget, const WidgetPeer* peer)
{
    // The QPointer turns null when the widget is destroyed, and the peer comparison fails once the
    // widget stands for another peer.
    return widget && WidgetPeer::of(widget) == peer;
}

// Puts the window system's focus back on the control the model has focused.
void refocus_later(FormWindowPeer& window)
{
    // A QPointer is used so that a window destroyed before the timer fires gives null, and
    // FormWindowPeer::of then finds no peer.
    QPointer<QWidget> top = window.window();
    // The zero delay lets the focus change now under way finish first; restoring at once would be
    // overridden by it.
    QTimer::singleShot(0, top, [top] {
        if (FormWindowPeer* peer = FormWindowPeer::of(top))
            peer->changed(Aspect::focus);
    });
}

} // namespace

void give_key(Control& control, KeyStroke stroke, const QString& text)
{
    // Ctrl or Alt always make the stroke a key, even when the text is printable.
    bool plain = (stroke.shift & (shift::Ctrl | shift::Alt)) == 0;
    // Text of two or more printable characters always counts as another character; a single
    // character counts only when it differs from key_character for the stroke.
    bool other_character = printable(text) && !(text.size() == 1 && text[0].unicode() == key_character(stroke));
    // A stroke with no typing text and key code 0 reaches the model as nothing at all.
    if (other_character && plain)
        input::type(control, to_utf8(text));
    else if (stroke.key != 0)
        input::key(control, stroke);
}

InputRouter::InputRouter()
{
    // The timer is single-shot: each widget_reports key starts it, and it calls key_reported once
    // unless key_reported has already stopped it.
    m_give_up.setSingleShot(true);
    m_give_up.setInterval(k_key_out_ms);
    connect(&m_give_up, &QTimer::timeout, this, &InputRouter::key_reported);
}

bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    bool input = is_input(event->type());
    // While mouse() forwards a double click to its widget, the filter sees that event again and
    // must let it through untouched.
    if (m_forwarding || (!input && event->type() != QEvent::FocusIn))
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    // Only widgets inside a top-level that has a FormWindowPeer are routed; other top-level
    // widgets keep Qt's own handling.
    FormWindowPeer* window = FormWindowPeer::of(widget->window());
    if (!window)
        return false;
    // Returning true stops Qt delivering the event, so a disabled form gets no input at all, its
    // menu bar included.
    if (input && !window->form().Enabled())
        return true;
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key is checked for a repeated delivery first, then queued if input is held, and only
        // then routed; true keeps it from the widget.
        return !seen_before(widget, event)
            && (held(widget, *event) || key_press(widget, *window, static_cast<QKeyEvent&>(*event)));
    case QEvent::KeyRelease:
        return !seen_before(widget, event)
            && (held(widget, *event) || key_release(widget, *window, static_cast<QKeyEvent&>(*event)));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return !seen_before(widget, event)
            && (held(widget, *event) || mouse(widget, *window, static_cast<QMouseEvent&>(*event)));
    case QEvent::Wheel: {
        // A combo box would change its item without the model.
        WidgetPeer* peer = WidgetPeer::of(widget);
        return peer && qobject_cast<QComboBox*>(peer->widget());
    }
    // Controls never show a widget's own context menu, while widgets without a peer keep theirs.
    case QEvent::ContextMenu:
        return WidgetPeer::of(widget) != nullptr;
    case QEvent::InputMethod: {
        WidgetPeer* peer = WidgetPeer::of(widget);
        if (!peer)
            return false;
        // Input-method events wait in line with keys, so a commit cannot overtake a key that is
        // out.
        if (held(widget, *event))
            return true;
        QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
        // Only the committed text reaches the model, as one piece; the event is swallowed even
        // when nothing was committed.
        if (!commit.isEmpty())
            input::type(peer->control(), to_utf8(commit));
        return true;
    }
    case QEvent::FocusIn:
        // Focus is only observed: returning false lets the widget take it, and focus_in corrects
        // it afterwards if the model disagrees.
        focus_in(widget, *window, static_cast<QFocusEvent&>(*event));
        return false;
    default:
        return false;
    }
}

bool InputRouter::seen_before(QWidget* widget, QEvent* event)
{
    // Events that are not input events compare with timestamp 0.
    quint64 timestamp = event->isInputEvent() ? static_cast<QInputEvent*>(event)->timestamp() : 0;
    // A propagated event arrives as the same QEvent object with the same timestamp at an ancestor
    // of the first receiver; the timestamp keeps a new event at a reused address from counting as
    // a repeat.
    bool again = event == m_last_event && timestamp == m_last_timestamp && m_last_receiver && m_last_receiver != widget
        && widget->isAncestorOf(m_last_receiver);
    // Only a fresh event becomes the reference, so each further parent up the chain is still
    // recognised as a repeat.
    if (!again) {
        m_last_event = event;
        m_last_timestamp = timestamp;
        m_last_receiver = widget;
    }
    return again;
}

bool InputRouter::held(QWidget* widget, QEvent& event)
{
    // The event now being replayed passes, and so does everything while no key is out and the
    // queue is empty; a non-empty queue keeps later input behind earlier input even after the key
    // is reported.
    if (!waits(event.type()) || &event == m_replayed || (!m_key_out && m_waiting.empty()))
        return false;
    // A clone is kept because Qt owns the original; the weak widget pointer lets a widget
    // destroyed meanwhile drop its mouse event at replay.
    m_waiting.push_back({ widget, std::unique_ptr<QEvent>(event.clone()) });
    return true;
}

void InputRouter::key_reported()
{
    m_key_out = false;
    m_give_up.stop();
    // Replay starts on the next turn, after the call that reported the key has returned.
    QTimer::singleShot(0, this, &InputRouter::replay);
}

void InputRouter::replay()
{
    // A replayed key that sends another key out sets m_key_out again, which stops replay until the
    // next key_reported.
    if (m_key_out || m_waiting.empty())
        return;
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    // A key goes to the widget that has the focus now (where it came, while no
    // window of the program is active); mouse input to where it came.
    QWidget* target = next.widget.data();
    if (goes_to_focus(next.event->type()) && QApplication::focusWidget())
        target = QApplication::focusWidget();
    if (target) {
        // m_replayed lets this event through held; the previous value is restored once sendEvent
        // returns.
        QEvent* outer = std::exchange(m_replayed, next.event.get());
        QCoreApplication::sendEvent(target, next.event.get());
        m_replayed = outer;
    }
    // One event per turn lets each be fully handled before the next one goes.
    if (!m_waiting.empty())
        QTimer::singleShot(0, this, &InputRouter::replay);
}

bool InputRouter::key_press(QWidget* widget, FormWindowPeer& window, QKeyEvent& event)
{
    // The menu bar handles its own keys.
    if (qobject_cast<QMenuBar*>(widget))
        return false;
    WidgetPeer* peer = WidgetPeer::of(widget);
    // A key on a widget without a peer, such as the window itself, goes to the form's active
    // control.
    Control* control = peer ? &peer->control() : window.form().ActiveControl();
    if (!control)
        return false;
    KeyStroke stroke { windows_key_code(event), shift_state(event.modifiers()) };
    KeyRoute route = peer ? peer->key_route(stroke) : KeyRoute::model;
    if (route == KeyRoute::widget)
        return false;
    if (route == KeyRoute::widget_reports) {
        // The key goes to the widget, and everything after it is held until key_reported or the
        // timeout.
        m_key_out = true;
        m_give_up.start();
        return false;
    }
    if (route == KeyRoute::widget_with_events) {
        int code = stroke.key;
        input::event(*control, [&] { control->KeyDown(code, stroke.shift); });
        // KeyDown may set code to 0; true then keeps the key from the widget, and otherwise the
        // widget handles it.
        return code == 0;
    }
    // The widget is noted before give_key, since the model's handling may destroy it or give it to
    // another peer; after_model_key runs only if it still stands for this peer.
    QPointer<QWidget> shown = peer ? peer->widget() : nullptr;
    give_key(*control, stroke, event.text());
    if (peer && still_peer(shown, peer))
        peer->after_model_key(stroke);
    return true;
}

bool InputRouter::key_release(QWidget* widget, FormWindowPeer& window, QKeyEvent& event)
{
    if (qobject_cast<QMenuBar*>(widget))
        return false;
    WidgetPeer* peer = WidgetPeer::of(widget);
    Control* control = peer ? &peer->control() : window.form().ActiveControl();
    // Auto-repeat releases are swallowed when there is a control; with no control, the release
    // passes through.
    if (!control || event.isAutoRepeat())
        return control != nullptr;
    KeyStroke stroke { windows_key_code(event), shift_state(event.modifiers()) };
    KeyRoute route = peer ? peer->key_route(stroke) : KeyRoute::model;
    if (route == KeyRoute::widget || route == KeyRoute::widget_reports)
        return false;
    if (route == KeyRoute::widget_with_events) {
        int code = stroke.key;
        input::event(*control, [&] { control->KeyUp(code, stroke.shift); });
        return false;
    }
    // The model raised KeyUp with the key's press.
    return true;
}

bool InputRouter::mouse(QWidget* widget, FormWindowPeer& window, QMouseEvent& event)
{
    QEvent::Type type = event.type();
    // Any press or double click tells the window that the user now chooses what gets activated.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        window.mouse_pressed();
    WidgetPeer* peer = WidgetPeer::of(widget);
    if (!peer) {
        // The window's own area: its click. The menu bar works by itself.
        bool own_area = widget == window.window() || widget == window.client();
        // A release of any button but the middle one on the window or its client area raises the
        // form's click.
        if (own_area && type == QEvent::MouseButtonRelease && event.button() != Qt::MiddleButton)
            input::click(window.form());
        return false;
    }
    Control& control = peer->control();
    // The position is mapped into the peer's main widget, since the event may come from one of its
    // children, and is then converted to twips.
    QPointF at = widget->mapTo(peer->widget(), event.position());
    double x = to_twips(at.x());
    double y = to_twips(at.y());
    int button = mouse_button_of(event.button());
    int shift = shift_state(event.modifiers());
    bool inside = peer->widget()->rect().contains(at.toPoint());
    bool clicks = peer->clicks_on_release();
    // The widget's own handling: the left button, where the widget takes the mouse.
    bool widget_too = peer->widget_takes_mouse() && (type == QEvent::MouseMove || event.button() == Qt::LeftButton);
    if (type == QEvent::MouseButtonDblClick && !peer->double_clicks())
        type = QEvent::MouseButtonPress;
    switch (type) {
    case QEvent::MouseButtonPress:
        // A click needs the press and the release on the same control; m_pressed records where the
        // press was.
        m_pressed = &control;
        m_double = false;
        input::mouse_down(control, button, shift, x, y);
        break;
    case QEvent::MouseButtonDblClick:
        m_pressed = &control;
        m_double = true;
        if (widget_too) {
            // The widget's own part first (a list selects the row), then DblClick.
            m_forwarding = true;
            QCoreApplication::sendEvent(widget, &event);
            m_forwarding = false;
            input::event(control, [&] { control.DblClick(); });
            return true;
        }
        input::event(control, [&] { control.DblClick(); });
        break;
    case QEvent::MouseButtonRelease: {
        // A left press and release inside the same control clicks (if it clicks on release); a
        // release after a double click, a release outside the rectangle, or the middle button does
        // not.
        bool click = m_pressed == &control && !m_double && clicks && inside && button != mouse_button::middle;
        m_pressed = nullptr;
        input::mouse_up(control, button, shift, x, y);
        if (click)
            input::event(control, [&] { control.clicked(); });
        break;
    }
    case QEvent::MouseMove:
        // Moves reach the model only while control.MouseMove is set.
        if (control.MouseMove)
            input::mouse_move(control, mouse_buttons_of(event.buttons()), shift, x, y);
        break;
    default:
        break;
    }
    // Returning false lets the widget handle the event as well: moves and the left button on
    // widgets that take the mouse.
    return !widget_too;
}

void InputRouter::focus_in(QWidget* widget, FormWindowPeer& window, QFocusEvent& event)
{
    WidgetPeer* peer = WidgetPeer::of(widget);
    if (!peer)
        return;
    Control& control = peer->control();
    Form& form = window.form();
    // Focus that already sits on the active control of an active form needs no action.
    if (form.active() && form.ActiveControl() == &control)
        return;
    switch (event.reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        // The user moved the focus: the model may refuse it, and the window's focus then goes back
        // to the model's control.
        if (!input::focus(control))
            refocus_later(window);
        break;
    default:
        // The window system chose a control (at activation): the model's choice stands.
        if (form.ActiveControl() && form.ActiveControl() != &control)
            refocus_later(window);
        break;
    }
}

} // namespace platform::forms::qt
