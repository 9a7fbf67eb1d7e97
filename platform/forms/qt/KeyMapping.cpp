/*
 * Translates Qt key events, modifiers and mouse buttons into the codes that the model's key and
 * mouse events take. windows_key_code tries the named_keys table first, then the function keys,
 * then letters and digits, whose Qt values are returned unchanged, and last punctuation through
 * key_for_character. A key that none of these steps finds gives 0. The shift and button functions
 * build bit masks one flag at a time.
 */
#include "platform/forms/qt/KeyMapping.h"

#include "platform/forms/Keys.h"

#include <QKeyEvent>

namespace platform::forms::qt {

namespace {

// One row of the lookup: a Qt key value and the code reported for it.
struct NamedKey {
    int qt;
    int windows;
};

// The table is searched in order and the first match wins; Tab and Backtab both give key::Tab, and
// Return and Enter both give key::Enter.
constexpr NamedKey named_keys[] = {
    { Qt::Key_Backspace, key::Backspace },
    { Qt::Key_Tab, key::Tab },
    { Qt::Key_Backtab, key::Tab },
    { Qt::Key_Return, key::Enter },
    { Qt::Key_Enter, key::Enter },
    { Qt::Key_Escape, key::Escape },
    { Qt::Key_Space, key::Space },
    { Qt::Key_PageUp, key::PageUp },
    { Qt::Key_PageDown, key::PageDown },
    { Qt::Key_End, key::End },
    { Qt::Key_Home, key::Home },
    { Qt::Key_Left, key::Left },
    { Qt::Key_Up, key::Up },
    { Qt::Key_Right, key::Right },
    { Qt::Key_Down, key::Down },
    { Qt::Key_Insert, key::Insert },
    { Qt::Key_Delete, key::Delete },
    { Qt::Key_Shift, 16 },
    { Qt::Key_Control, 17 },
    { Qt::Key_Alt, 18 },
    { Qt::Key_Pause, 19 },
    { Qt::Key_CapsLock, 20 },
    { Qt::Key_Print, 44 },
    { Qt::Key_Menu, 93 },
    { Qt::Key_NumLock, 144 },
    { Qt::Key_ScrollLock, 145 },
};

} // namespace

int windows_key_code(const QKeyEvent& event)
{
    int qt_key = event.key();
    for (const auto& named : named_keys) {
        if (named.qt == qt_key)
            return named.windows;
    }
    // Function keys are taken as contiguous, so Qt::Key_F3 gives key::F1 + 2.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return key::F1 + (qt_key - Qt::Key_F1);
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) {
        // Only digits are checked for the keypad: Qt::Key_7 with KeypadModifier gives 96 + 7 =
        // 103, while Qt::Key_A returns Qt::Key_A unchanged.
        if (qt_key <= Qt::Key_9 && (event.modifiers() & Qt::KeypadModifier))
            return 96 + (qt_key - Qt::Key_0); // the number pad's digits
        return qt_key;
    }
    // Punctuation: Qt names the character, Windows the key that types it.
    if (qt_key > 32 && qt_key < 127)
        return key_for_character(static_cast<char32_t>(qt_key)).key;
    // Any other key, with no table row or range, gives 0.
    return 0;
}

int shift_state(Qt::KeyboardModifiers modifiers)
{
    int state = shift::none;
    // Each modifier adds its own flag, so Ctrl+Shift gives shift::Shift | shift::Ctrl; other
    // modifiers add nothing.
    if (modifiers & Qt::ShiftModifier)
        state |= shift::Shift;
    if (modifiers & Qt::ControlModifier)
        state |= shift::Ctrl;
    if (modifiers & Qt::AltModifier)
        state |= shift::Alt;
    return state;
}

int mouse_button_of(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mouse_button::left;
    case Qt::RightButton:
        return mouse_button::right;
    case Qt::MiddleButton:
        return mouse_button::middle;
    default:
        // Any other button gives 0, which adds nothing to a mask.
        return 0;
    }
}

int mouse_buttons_of(Qt::MouseButtons buttons)
{
    int state = 0;
    // Held buttons combine: with left and right held, the mask is mouse_button::left |
    // mouse_button::right.
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
        if (buttons & button)
            state |= mouse_button_of(button);
    }
    return state;
}

} // namespace platform::forms::qt
