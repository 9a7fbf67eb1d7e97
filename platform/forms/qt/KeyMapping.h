#pragma once

#include <Qt>

class QKeyEvent;

// Qt's keys, modifiers and mouse buttons as the key and mouse events pass them:
// Windows virtual-key codes, the shift state 1 Shift + 2 Ctrl + 4 Alt, and the
// buttons 1 left, 2 right, 4 middle.
namespace platform::forms::qt {

// 0 for a key that has no code here.
int windows_key_code(const QKeyEvent& event);
int shift_state(Qt::KeyboardModifiers modifiers);
int mouse_button_of(Qt::MouseButton button);
int mouse_buttons_of(Qt::MouseButtons buttons);

} // namespace platform::forms::qt
