#pragma once

namespace platform::forms {

class Menu;

// What of a control or window changed, so that a peer shows it anew. A peer reads
// the new state from the model; it never keeps state of its own that the model
// does not hold.
enum class Aspect {
    place,      // Left, Top, Width, Height
    caption,    // Caption of a window, label, button, frame, check box, menu item
    text,       // Text of a text box or combo box
    selection,  // SelStart/SelLength of a text box, ListIndex of a list
    value,      // Value of a check box or slider, Drive, Path
    list,       // the items of a list, combo box, drive or folder list; a slider's range
    visible,
    enabled,
    font,
    colors,     // ForeColor, BackColor
    picture,
    tooltip,
    pointer,    // MousePointer
    checked,    // a menu item's check mark
    shortcut,   // a menu item's shortcut key
    style,      // border, control box, buttons, task bar, multi-line, locked, ...
    timer,      // a timer's Enabled or Interval
    bands,      // a cool bar's bands
    owner,      // a window's owner
    focus,      // the control that has the keyboard focus in a window
};

// The backend's side of a control: the Qt peer mirrors the control in a widget and
// reports the user's input back through platform/forms/UserInput.h.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void changed(Aspect aspect) = 0;
};

// The backend's side of a window.
class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual void changed(Aspect aspect) = 0;
    // The window became the active one (by show, SetFocus or activation).
    virtual void activated() = 0;
    // Shows a top-level menu's items as a context menu at the mouse pointer.
    virtual void popup_menu(Menu& menu) = 0;
};

}  // namespace platform::forms
