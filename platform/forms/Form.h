#pragma once

// A window is a class derived from Form. Its controls are members named as the
// window names them; its handlers are member functions named after control and
// event, wired once in the constructor. Design values are set in design(), which
// runs at every load, so that each opening starts from them; member variables of
// the window keep their values across an unload.
//
//   class Form19 : public Form {
//   public:
//       Form19() : Form("Form19")
//       {
//           on(Load, &Form19::Form_Load);
//           on(Unload, &Form19::Form_Unload);
//           on(Command1.Click, &Form19::Command1_Click);
//           on(Slider1.Scroll, &Form19::Slider1_Scroll);
//       }
//
//       Frame Frame1 { this, "Frame1" };
//       TextBox Text2 { this, "Text2", &Frame1 };
//       Slider Slider1 { this, "Slider1", &Frame1 };
//       CommandButton Command1 { this, "Command1" };
//
//   private:
//       void design() override
//       {
//           set_Caption("Insert Table");
//           set_BorderStyle(Border::fixed_dialog);
//           set_ControlBox(false);
//           set_StartUpPosition(StartPosition::center_screen);
//           move(0, 0, 10080, 4800);
//           Text2.set_Text("1");
//           Slider1.set_Max(10);
//           Command1.set_Caption("&Build");
//       }
//
//       void Form_Load() { }
//       void Form_Unload(bool&) { form<Form1>().set_Enabled(true); }
//       void Slider1_Scroll() { Text2.set_Text(std::to_string(Slider1.Value())); }
//       void Command1_Click()
//       {
//           skip([&] { append_html(...); });   // skip-on-error, statement by statement
//           skip([&] { refresh_code_view(); });
//       }
//   };
//
//   // elsewhere: show_dialog
//   form<Form19>().show(*this);
//   set_Enabled(false);

#include "platform/forms/Color.h"
#include "platform/forms/Control.h"
#include "platform/forms/Event.h"
#include "platform/forms/Peer.h"
#include "platform/forms/TextFont.h"
#include "platform/forms/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::forms {

class Menu;

enum class Border { none = 0, fixed_single = 1, sizable = 2, fixed_dialog = 3 };
enum class StartPosition { manual = 0, center_owner = 1, center_screen = 2, windows_default = 3 };

class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return m_name; }

    const std::string& Caption() const { return m_state.caption; }
    void set_Caption(std::string_view caption);
    // The place on the screen and the outer size, frame and title bar included.
    int Left() const { return m_state.left; }
    void set_Left(int twips);
    int Top() const { return m_state.top; }
    void set_Top(int twips);
    int Width() const { return m_state.width; }
    void set_Width(int twips);
    int Height() const { return m_state.height; }
    void set_Height(int twips);
    void move(int left, int top, int width, int height);
    // Setting Visible shows (without owner) or hides the window.
    bool Visible() const { return m_state.visible; }
    void set_Visible(bool visible);
    // One flag: while false the window takes no input at all.
    bool Enabled() const { return m_state.enabled; }
    void set_Enabled(bool enabled);
    Color BackColor() const { return m_state.back_color; }
    void set_BackColor(Color color);
    const TextFont& Font() const { return m_state.font; }
    void set_Font(const TextFont& font);
    int MousePointer() const { return m_state.mouse_pointer; }
    void set_MousePointer(int pointer);
    Border BorderStyle() const { return m_state.border_style; }
    void set_BorderStyle(Border style);
    bool ControlBox() const { return m_state.control_box; }
    void set_ControlBox(bool on);
    bool MinButton() const { return m_state.min_button; }
    void set_MinButton(bool on);
    bool MaxButton() const { return m_state.max_button; }
    void set_MaxButton(bool on);
    bool ShowInTaskbar() const { return m_state.show_in_taskbar; }
    void set_ShowInTaskbar(bool on);
    StartPosition StartUpPosition() const { return m_state.start_up_position; }
    void set_StartUpPosition(StartPosition position);
    // The window's icon, a picture name as Image's Picture holds it; "icon", the
    // program's own icon, unless the window names another.
    const std::string& Icon() const { return m_state.icon; }
    void set_Icon(std::string_view picture);

    // Loads the window when it is not loaded (the Load handler runs inside),
    // places it by StartUpPosition at its first showing, makes it visible and
    // active. show(owner): modeless, owned (it stays in front of its owner).
    void show();
    void show(Form& owner);
    // Modal: shown owned by the owner while no other window takes input; returns
    // once the window is unloaded or hidden (or the program ends).
    void show_modal(Form& owner);
    void hide();
    // Raises Unload (a handler may cancel); then the window closes and its
    // controls go back to their design values. Nothing for a window not loaded.
    void unload();
    // Activates the window.
    void SetFocus();
    // Pops a top-level menu of this window up as a context menu at the pointer.
    void popup_menu(Menu& menu);

    bool loaded() const { return m_loaded; }
    // True while design() runs: property changes raise no events then.
    bool designing() const { return m_designing; }
    bool active() const;
    Form* owner() const { return m_owner; }
    // Whether the window is shown modal (see show_modal).
    bool modal() const { return m_modal; }
    // The control that has (or, in an inactive window, will get) the focus.
    Control* ActiveControl() const { return m_focused; }
    const std::vector<Control*>& controls() const { return m_controls; }
    // The control of that name (ignoring ASCII letter case), or null.
    Control* find(std::string_view name) const;
    FormPeer* peer() const { return m_peer.get(); }

    Event<> Load;
    Event<bool&> Unload;  // Cancel
    Event<> Resize;
    Event<> Activate;
    Event<> Deactivate;
    Event<> Click;

    // The reflective interface (see Control::get): the window's own properties.
    virtual Value get(std::string_view property) const;
    virtual void set(std::string_view property, const Value& value);
    virtual Value call(std::string_view method, const std::vector<Value>& args);

protected:
    // The window's design values: its own properties and its controls'. Runs at
    // every load (and unload), after every control went back to its kind's
    // defaults.
    virtual void design() { }

    // Wires an event to a handler of this window: on(Command1.Click, &Form19::Command1_Click).
    template<class Self, class... Args>
    void on(Event<Args...>& event, void (Self::*handler)(Args...))
    {
        Self* self = static_cast<Self*>(this);
        event = [self, handler](Args... args) { (self->*handler)(std::forward<Args>(args)...); };
    }

private:
    friend class Control;
    friend class Application;
    void add(Control* control);
    void remove(Control* control);
    void load();
    void reset_to_design();
    void place_at_first_show();
    void changed(Aspect aspect);
    // Focus: called by Control::SetFocus and by activation.
    void focus(Control& control);
    Control* first_focusable() const;

    std::string m_name;
    std::vector<Control*> m_controls;
    std::unique_ptr<FormPeer> m_peer;
    bool m_loaded = false;
    bool m_designing = false;
    bool m_shown_since_load = false;
    bool m_modal = false;
    Form* m_owner = nullptr;
    Control* m_focused = nullptr;

    struct State {
        std::string caption;
        int left = 0;
        int top = 0;
        int width = 4800;
        int height = 3600;
        bool visible = false;
        bool enabled = true;
        Color back_color = button_face;
        TextFont font;
        int mouse_pointer = 0;
        Border border_style = Border::sizable;
        bool control_box = true;
        bool min_button = true;
        bool max_button = true;
        bool show_in_taskbar = true;
        StartPosition start_up_position = StartPosition::windows_default;
        std::string icon = "icon";
    };
    State m_state;
};

// The one instance of a window class, created (not loaded) at first use.
template<class F>
F& form();

}  // namespace platform::forms

#include "platform/forms/Application.h"

namespace platform::forms {

template<class F>
F& form()
{
    return Application::current().template form<F>();
}

}  // namespace platform::forms
