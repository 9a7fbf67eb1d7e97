#pragma once

#include "platform/forms/Color.h"
#include "platform/forms/Event.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Peer.h"
#include "platform/forms/TextFont.h"
#include "platform/forms/Value.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

class Form;

// A property, method or control name that does not exist: the script driver ends
// with exit status 2 when it meets one.
class UnknownMember : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Mouse pointers (MousePointer).
namespace pointer {
inline constexpr int standard = 0;
inline constexpr int arrow = 1;
inline constexpr int hourglass = 11;
inline constexpr int size_north_south = 7;
inline constexpr int size_west_east = 9;
}  // namespace pointer

// The base of every control kind. A control is a member of its window, named as
// the window names it; its container is the frame, picture box or parent menu it
// stands in (none: the window itself). Places and sizes are twips relative to the
// container. Kinds defined elsewhere (the design view) derive from it as well.
class Control {
public:
    Control(Form* form, std::string name, Control* container = nullptr);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    Form& form() const { return *m_form; }
    Control* container() const { return m_container; }
    ControlPeer* peer() const { return m_peer.get(); }

    int Left() const { return m_left; }
    void set_Left(int twips);
    int Top() const { return m_top; }
    void set_Top(int twips);
    int Width() const { return m_width; }
    void set_Width(int twips);
    int Height() const { return m_height; }
    void set_Height(int twips);
    void move(int left, int top, int width, int height);
    bool Visible() const { return m_visible; }
    void set_Visible(bool visible);
    bool Enabled() const { return m_enabled; }
    void set_Enabled(bool enabled);
    int TabIndex() const { return m_tab_index; }
    void set_TabIndex(int index) { m_tab_index = index; }
    bool TabStop() const { return m_tab_stop; }
    void set_TabStop(bool stop) { m_tab_stop = stop; }
    const TextFont& Font() const { return m_font; }
    void set_Font(const TextFont& font);
    Color ForeColor() const { return m_fore_color; }
    void set_ForeColor(Color color);
    Color BackColor() const { return m_back_color; }
    void set_BackColor(Color color);
    const std::string& ToolTipText() const { return m_tool_tip; }
    void set_ToolTipText(std::string_view text);
    int MousePointer() const { return m_mouse_pointer; }
    void set_MousePointer(int pointer);

    // Gives this control the keyboard focus (raising LostFocus and GotFocus) and
    // activates its window when that is shown. Error 5 for a control that cannot
    // take the focus (its kind, or disabled or hidden).
    void SetFocus();
    bool has_focus() const;

    Event<> Click;
    Event<> DblClick;
    Event<int, int, double, double> MouseDown;  // Button, Shift, X, Y (twips)
    Event<int, int, double, double> MouseMove;
    Event<int, int, double, double> MouseUp;
    Event<int&, int> KeyDown;  // KeyCode (0 stops the key), Shift
    Event<int&> KeyPress;      // KeyAscii (a handler may change it; 0 swallows it)
    Event<int&, int> KeyUp;
    Event<> GotFocus;
    Event<> LostFocus;
    // A control was dragged and dropped on this one.
    Event<> DragDrop;

    // The reflective interface of the script driver: a property path below the
    // control ("Text", "List(2)", "activeElement.innerHTML"), a property to set and
    // a method to call. Each kind answers its own names and passes the rest to its
    // base; unknown names throw UnknownMember. Names ignore ASCII letter case.
    virtual Value get(std::string_view property) const;
    virtual void set(std::string_view property, const Value& value);
    virtual Value call(std::string_view method, const std::vector<Value>& args);

    // What the user's input does to a kind (platform/forms/UserInput.h raises the
    // events around these).
    virtual bool takes_focus() const { return false; }
    // A click on the control: raises Click (a check box toggles first).
    virtual void clicked();
    // A character that KeyPress let through (typing into a text box).
    virtual void typed(int character);
    // A key that types no character (Delete, arrows, Home, End, ...).
    virtual void key_pressed(KeyStroke stroke);
    // A key the control acts on itself instead of typing its character or its
    // key_pressed (an editing control's Shift+Enter and Ctrl+B): true when it did.
    virtual bool own_key(KeyStroke) { return false; }
    // Choosing an item by its text (lists, combo boxes, drive and folder lists).
    // False when the control has no such item or no items at all.
    virtual bool choose(std::string_view item);
    // Moving a slider to a position. False for other kinds.
    virtual bool scroll(int position);
    // Selecting the first occurrence of a visible text (the design view). Others
    // throw UnknownMember.
    virtual void select(std::string_view text);

    // Shown, and enabled, with all its containers and its window: the user can
    // reach it.
    bool reachable() const;

protected:
    // Back to the kind's defaults; Form calls it before the window's design values
    // are set at every load and unload. Overrides call their base.
    virtual void reset();
    void changed(Aspect aspect);
    // Raises an event that a property change causes (Change, Click), except while
    // the window sets its design values.
    void raise(const Event<>& event) const;

private:
    friend class Form;
    void attach_peer(std::unique_ptr<ControlPeer> peer);
    void detach_peer();

    Form* m_form;
    std::string m_name;
    Control* m_container;
    std::unique_ptr<ControlPeer> m_peer;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_visible = true;
    bool m_enabled = true;
    int m_tab_index = 0;
    bool m_tab_stop = true;
    TextFont m_font;
    Color m_fore_color = black;
    Color m_back_color = button_face;
    std::string m_tool_tip;
    int m_mouse_pointer = pointer::standard;
};

// Property and method names ignore ASCII letter case.
bool is_member(std::string_view given, std::string_view name);
// "List(3)" against "List": the index; nullopt when it is not that name.
std::optional<int> indexed_member(std::string_view given, std::string_view name);

}  // namespace platform::forms
