/*
 * Turns each reported piece of user input into one dispatched event, raised in the order the
 * window system would raise it. Every public entry point passes a reachability test and a lambda
 * to deliver. deliver drops the input once the application has finished, closes any open pop-up
 * menu, and runs the lambda through the application's dispatcher. Mouse presses, keys and typing
 * first bring the window forward and focus the control. Keys then go through press: tab order,
 * menu shortcuts and dialog buttons come before KeyDown, KeyPress or the control's own action, and
 * KeyUp. Handlers may unload the window, so the steps check loaded() before going on.
 */
#include "platform/forms/UserInput.h"

#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Timer.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <vector>

namespace platform::forms::input {

namespace {

bool window_takes_input(const Form& form)
{
    // Input to the window as a whole needs it loaded, visible and enabled, and accepted by the
    // application.
    return form.loaded() && form.Visible() && form.Enabled() && Application::current().takes_input(form);
}

// Runs one piece of input as an event; any input closes an open pop-up menu.
bool deliver(bool reachable, const std::function<void()>& event)
{
    Application& app = Application::current();
    if (!reachable || app.finished())
        return false;
    // The pop-up is closed before the event runs, so a handler may open a new one.
    app.set_open_popup(nullptr);
    app.dispatch(event);
    return true;
}

// What a mouse press or a key does before it reaches the control: its window
// becomes active and a control that takes the focus gets it.
void bring_forward(Control& control)
{
    Form& form = control.form();
    // The window is activated before the control takes the focus.
    if (!form.active())
        form.SetFocus();
    if (control.takes_focus() && form.ActiveControl() != &control && control.reachable())
        control.SetFocus();
}

Menu* shortcut_item(Form& form, KeyStroke stroke)
{
    for (Control* control : form.controls()) {
        auto* item = dynamic_cast<Menu*>(control);
        // An item matches only on its exact shortcut stroke, and the item itself must be visible.
        if (!item || !item->Shortcut() || *item->Shortcut() != stroke || !item->Visible())
            continue;
        bool enabled = true;
        // The item and each of its parent menus must be enabled. The first such match in control
        // order wins.
        for (Menu* m = item; m && enabled; m = m->parent())
            enabled = m->Enabled();
        if (enabled)
            return item;
    }
    return nullptr;
}

// Tab and Shift+Tab move the focus along the tab order, wrapping around.
void move_in_tab_order(Control& from, bool backwards)
{
    std::vector<Control*> order;
    for (Control* c : from.form().controls()) {
        if (c->takes_focus() && c->TabStop() && c->reachable())
            order.push_back(c);
    }
    // stable_sort keeps the controls' own order among equal TabIndex values.
    std::stable_sort(order.begin(), order.end(),
        [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    if (order.empty())
        return;
    auto here = std::find(order.begin(), order.end(), &from);
    // When the current control is not in the order, for instance because its TabStop is off, the
    // focus goes to the first control.
    if (here == order.end()) {
        order.front()->SetFocus();
        return;
    }
    std::size_t index = static_cast<std::size_t>(here - order.begin());
    // Adding size minus one before the modulo steps back without going below zero: index 0 of 4
    // gives 3.
    index = backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
    order[index]->SetFocus();
}

// The button that takes Enter (the focused button, else the default button) or
// Escape (the cancel button), where a multi-line text box keeps Enter for itself.
CommandButton* dialog_button(Control& focused, KeyStroke stroke)
{
    bool enter = stroke.key == key::Enter;
    // Any shift state other than none, or any key other than Enter and Escape, finds no button.
    if (stroke.shift != shift::none || (!enter && stroke.key != key::Escape))
        return nullptr;
    // A focused button takes Enter itself; for Escape, the search below looks for the cancel
    // button.
    if (auto* button = dynamic_cast<CommandButton*>(&focused); button && enter)
        return button;
    if (auto* box = dynamic_cast<TextBox*>(&focused); box && box->MultiLine() && enter)
        return nullptr;
    for (Control* control : focused.form().controls()) {
        auto* button = dynamic_cast<CommandButton*>(control);
        // The first reachable default button (for Enter) or cancel button (for Escape) in control
        // order wins.
        if (button && button->reachable() && (enter ? button->Default() : button->Cancel()))
            return button;
    }
    return nullptr;
}

void press(Control& control, KeyStroke stroke, int character, bool shortcuts)
{
    // Tab counts only with no modifier or with Shift alone; Ctrl+Tab falls through as an ordinary
    // key.
    if (stroke.key == key::Tab && (stroke.shift & ~shift::Shift) == 0) {
        move_in_tab_order(control, stroke.shift == shift::Shift);
        return;
    }
    // Typing passes false here, so typed characters never fire menu shortcuts.
    if (shortcuts) {
        if (Menu* item = shortcut_item(control.form(), stroke)) {
            item->Click();
            return;
        }
    }
    if (CommandButton* button = dialog_button(control, stroke)) {
        button->Click();
        return;
    }
    // A KeyDown handler that sets the code to 0 cancels the key, and nothing after it runs.
    // Nothing runs either once the window is unloaded.
    int key_code = stroke.key;
    if (key_code != 0) {
        control.KeyDown(key_code, stroke.shift);
        if (key_code == 0 || !control.form().loaded())
            return;
    }
    if (control.own_key(stroke)) {
        // The control has acted on the key: it types nothing.
    } else if (character != 0) {
        // KeyPress may change the character: 0 cancels it, and another code types that code
        // instead.
        int key_ascii = character;
        control.KeyPress(key_ascii);
        if (key_ascii != 0 && control.form().loaded())
            control.typed(key_ascii);
    } else {
        control.key_pressed(stroke);
    }
    // The release goes to the control that has the focus then: a handler that
    // opened a window has moved it there.
    Control* released = &control;
    // If a focus-taking control lost the focus during the handlers, KeyUp goes to the active
    // window's focused control. A control that never takes the focus gets KeyUp itself.
    if (control.takes_focus() && !control.has_focus()) {
        Form* active = Application::current().active_form();
        released = active ? active->ActiveControl() : nullptr;
    }
    // Only a stroke with a key code sends a release.
    if (stroke.key != 0 && released && released->form().loaded()) {
        int up_code = stroke.key;
        released->KeyUp(up_code, stroke.shift);
    }
}

}  // namespace

bool click(Control& control)
{
    // A MouseDown or MouseUp handler may unload the window, and then the later events are skipped.
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        control.MouseDown(mouse_button::left, shift::none, 0, 0);
        if (!control.form().loaded())
            return;
        control.MouseUp(mouse_button::left, shift::none, 0, 0);
        if (control.form().loaded())
            control.clicked();
    });
}

bool double_click(Control& control)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        control.MouseDown(mouse_button::left, shift::none, 0, 0);
        if (!control.form().loaded())
            return;
        control.MouseUp(mouse_button::left, shift::none, 0, 0);
        if (!control.form().loaded())
            return;
        control.clicked();
        // DblClick follows one full press, release and click.
        if (control.form().loaded())
            control.DblClick();
    });
}

bool click(Form& form)
{
    return deliver(window_takes_input(form), [&] {
        // A click on the window activates it without focusing a control.
        if (!form.active())
            form.SetFocus();
        form.Click();
    });
}

bool mouse_down(Control& control, int button, int shift, double x, double y)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        control.MouseDown(button, shift, x, y);
    });
}

bool mouse_move(Control& control, int button, int shift, double x, double y)
{
    // Moves and releases neither bring the window forward nor change the focus.
    return deliver(control.reachable(), [&] { control.MouseMove(button, shift, x, y); });
}

bool mouse_up(Control& control, int button, int shift, double x, double y)
{
    return deliver(control.reachable(), [&] { control.MouseUp(button, shift, x, y); });
}

bool menu(Menu& item)
{
    Application& app = Application::current();
    Menu* top = &item;
    while (top->parent())
        top = top->parent();
    // A pop-up is recognized by its top-level menu being the open one.
    bool from_popup = app.open_popup() == top;
    // Only a leaf item can run: separators and items with submenus are refused.
    bool reachable = window_takes_input(item.form()) && !item.is_separator() && item.items().empty();
    for (Menu* m = &item; m && reachable; m = m->parent())
        reachable = m->Enabled() && (m->Visible() || (m == top && from_popup));
    return deliver(reachable, [&] { item.Click(); });
}

bool choose(Control& control, std::string_view item)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        // The throw happens inside the dispatched event, after the control has been focused.
        if (!control.choose(item))
            throw UnknownMember(control.name() + " has no item \"" + std::string(item) + "\"");
    });
}

bool type(Control& control, std::string_view text)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        Application& app = Application::current();
        std::size_t pos = 0;
        // The target is picked anew for each character. Typing stops once there is no reachable
        // focused control or the application has finished.
        while (pos < text.size()) {
            // Keys go to the focused control of the active window, which a handler
            // may have changed (a pop-up window that takes the following keys).
            Control* target = &control;
            if (control.takes_focus()) {
                Form* active = app.active_form();
                target = active ? active->ActiveControl() : nullptr;
            }
            if (!target || !target->reachable() || app.finished())
                return;
            char32_t c = platform::text::decode_at(text, pos);
            // A line feed is sent as Enter, so a multi-line text box inserts CR LF. decode_at
            // moves pos past the character it reads.
            int character = c == '\n' ? key::Enter : static_cast<int>(c);
            press(*target, key_for_character(c), character, false);
        }
    });
}

bool key(Control& control, KeyStroke stroke)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        // Single keys allow menu shortcuts; key_character gives the character the stroke types, if
        // any.
        press(control, stroke, key_character(stroke), true);
    });
}

bool scroll(Control& control, int position)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        // Only a control whose scroll returns true can be scrolled, as Slider's does; any other
        // control throws.
        if (!control.scroll(position))
            throw UnknownMember(control.name() + " cannot be scrolled");
    });
}

bool focus(Control& control)
{
    return deliver(control.reachable(), [&] {
        // A control that cannot take the focus only activates its window.
        if (control.takes_focus())
            control.SetFocus();
        else if (!control.form().active())
            control.form().SetFocus();
    });
}

bool focus(Form& form)
{
    return deliver(window_takes_input(form), [&] { form.SetFocus(); });
}

bool close(Form& form)
{
    // Closing unloads the window directly; without a control box the input is ignored.
    return deliver(window_takes_input(form) && form.ControlBox(), [&] { form.unload(); });
}

bool select(Control& control, std::string_view text)
{
    return deliver(control.reachable(), [&] {
        bring_forward(control);
        control.select(text);
    });
}

bool drop(Control& control)
{
    return deliver(control.reachable(), [&] { control.DragDrop(); });
}

bool place(Form& form, int left, int top, int width, int height)
{
    // Placing needs only a loaded, visible window; neither Enabled nor the application's input
    // check is tested.
    return deliver(form.loaded() && form.Visible(), [&] { form.move(left, top, width, height); });
}

bool event(Control& control, const std::function<void()>& handler)
{
    return deliver(control.reachable(), handler);
}

void timer(Timer& timer)
{
    Application& app = Application::current();
    // Ticks bypass deliver: there is no reachability test and no pop-up closing, and only an
    // unloaded window or a finished application stops them.
    if (!timer.form().loaded() || app.finished())
        return;
    app.dispatch([&] { timer.Tick(); });
}

}  // namespace platform::forms::input
