#pragma once

#include "platform/forms/Keys.h"

#include <functional>
#include <string_view>

// The user's input, as a backend (or the script driver) reports it. Each call is
// one event of the window system: it runs through the event dispatcher, and it is
// ignored, as the window system ignores it, when the window is hidden, not loaded
// or disabled, or the control or one of its containers is hidden or disabled.
// Each gives false when the input was ignored.
namespace platform::forms {
class Control;
class Form;
class Menu;
class Timer;
}  // namespace platform::forms

namespace platform::forms::input {

// Mouse press and release on the control, then its click: activates the window
// and gives a control that takes the focus the focus first.
bool click(Control& control);
// A click, then DblClick.
bool double_click(Control& control);
bool click(Form& form);
// One mouse event at X, Y (twips, relative to the control). A press activates the
// window and focuses the control as a click does.
bool mouse_down(Control& control, int button, int shift = 0, double x = 0, double y = 0);
bool mouse_move(Control& control, int button, int shift = 0, double x = 0, double y = 0);
bool mouse_up(Control& control, int button, int shift = 0, double x = 0, double y = 0);

// Runs a menu item: it and its parents must be enabled, and visible, or its
// top-level menu must be the open pop-up menu.
bool menu(Menu& item);
// Chooses an item of a list by its text (Click or Change as the kind raises
// them). Throws UnknownMember when the control has no such item.
bool choose(Control& control, std::string_view item);

// Typing text into a control (focusing it first): per character key down, key
// press, the change it makes, key up. A line feed types Enter, a tab Tab. Each
// character goes to the focused control of the active window, so a handler that
// moves the focus or opens a window takes the characters after it there.
bool type(Control& control, std::string_view text);
// One key with its shift state on the focused control of the window (focusing
// the control first). The window's menu shortcuts take it first; Tab and
// Shift+Tab move the focus along the tab order; otherwise key down, the
// control's own action where it has one for the key (Shift+Enter, Ctrl+B in
// the design view), else key press when the key types a character (or the
// control's action for keys such as Delete and the arrows), key up.
bool key(Control& control, KeyStroke stroke);

// Moves a slider. Throws UnknownMember for other kinds.
bool scroll(Control& control, int position);
// Gives the control the focus, activating its window.
bool focus(Control& control);
// Activates the window.
bool focus(Form& form);
// The window's close box: only a window with a control box has one.
bool close(Form& form);
// Selects the first occurrence of a visible text (the design view).
bool select(Control& control, std::string_view text);
// A control dragged and dropped on this one: raises its DragDrop.
bool drop(Control& control);

// The user moved or sized the window (Resize follows a change of size).
bool place(Form& form, int left, int top, int width, int height);

// Any other input of a backend's own that reaches the control: runs as the
// entry points above do (ignored when the control cannot be reached; closes an
// open pop-up menu; runs through the event dispatcher).
bool event(Control& control, const std::function<void()>& handler);

// A timer's tick, from the backend's clock.
void timer(Timer& timer);

}  // namespace platform::forms::input
