/*
 * A window keeps pointers to its controls, its design state and its peer. load resets the state
 * and the controls to design values, creates peers for the window and each control, and then
 * raises Load. show places the window at its first show after load, raises Resize once per load
 * and activates it through Application. unload asks the Unload handler, detaches the peers and
 * resets to design again. State changes reach the peer as Aspect notices only while a peer exists.
 * The script driver reaches the window through the get, set and call tables.
 */
#include "platform/forms/Form.h"

#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Members.h"
#include "platform/forms/Menu.h"

#include <algorithm>

namespace platform::forms {

namespace {

// The name of a window or control, or "" for none.
Value name_of(const auto* named)
{
    // An unset owner or active control reads as empty text.
    return named ? named->name() : std::string();
}

// BorderStyle, ControlBox, MinButton, MaxButton, ShowInTaskbar, StartUpPosition, Loaded and Active
// have no writer, so a script can only read them.
constexpr Property<Form> k_properties[] = {
    { "Name", read<&Form::name> },
    { "Caption", read<&Form::Caption>, write<&Form::set_Caption> },
    { "Left", read<&Form::Left>, write<&Form::set_Left> },
    { "Top", read<&Form::Top>, write<&Form::set_Top> },
    { "Width", read<&Form::Width>, write<&Form::set_Width> },
    { "Height", read<&Form::Height>, write<&Form::set_Height> },
    { "Visible", read<&Form::Visible>, write<&Form::set_Visible> },
    { "Enabled", read<&Form::Enabled>, write<&Form::set_Enabled> },
    { "BackColor", read<&Form::BackColor>, write<&Form::set_BackColor> },
    { "MousePointer", read<&Form::MousePointer>, write<&Form::set_MousePointer> },
    { "BorderStyle", read<&Form::BorderStyle> },
    { "ControlBox", read<&Form::ControlBox> },
    { "MinButton", read<&Form::MinButton> },
    { "MaxButton", read<&Form::MaxButton> },
    { "ShowInTaskbar", read<&Form::ShowInTaskbar> },
    { "StartUpPosition", read<&Form::StartUpPosition> },
    { "Icon", read<&Form::Icon>, write<&Form::set_Icon> },
    { "Loaded", read<&Form::loaded> },
    { "Active", read<&Form::active> },
    { "Owner", [](const Form& form) { return name_of(form.owner()); } },
    { "ActiveControl", [](const Form& form) { return name_of(form.ActiveControl()); } },
};

// The static_cast selects show's overload without an owner. Every method in this table takes no
// arguments.
constexpr Method<Form> k_methods[] = {
    { "Show", 0, invoke<static_cast<void (Form::*)()>(&Form::show)> },
    { "Hide", 0, invoke<&Form::hide> },
    { "Unload", 0, invoke<&Form::unload> },
    { "SetFocus", 0, invoke<&Form::SetFocus> },
};

}  // namespace

Form::Form(std::string name)
    : m_name(std::move(name))
{
}

Form::~Form() = default;

void Form::add(Control* control)
{
    // The tab index is the position in adding order, so the third control added gets 2.
    control->m_tab_index = static_cast<int>(m_controls.size());
    m_controls.push_back(control);
}

void Form::remove(Control* control)
{
    // Focus is cleared so that m_focused never points to a removed control.
    std::erase(m_controls, control);
    if (m_focused == control)
        m_focused = nullptr;
}

Control* Form::find(std::string_view name) const
{
    // The first match in adding order wins.
    for (Control* control : m_controls) {
        if (is_member(name, control->name()))
            return control;
    }
    return nullptr;
}

bool Form::active() const
{
    return Application::current().active_form() == this;
}

void Form::changed(Aspect aspect)
{
    // Before load and after unload there is no peer, so setters only update state.
    if (m_peer)
        m_peer->changed(aspect);
}

void Form::reset_to_design()
{
    // Controls are reset before design() runs, so design values are not overwritten by kind
    // defaults.
    m_state = State {};
    m_designing = true;
    for (Control* control : m_controls)
        control->reset();
    design();
    m_designing = false;
}

void Form::load()
{
    Application& app = Application::current();
    m_loaded = true;
    m_shown_since_load = false;
    m_owner = nullptr;
    m_focused = nullptr;
    reset_to_design();
    // The window's peer is created only after reset_to_design, so its design values send no
    // changed notices on load.
    m_peer = app.backend().create_peer(*this);
    for (Control* control : m_controls)
        control->attach_peer(app.backend().create_peer(*control));
    app.window_loaded();
    // Load is raised last, after the peers exist and the application has counted the window.
    Load();
}

void Form::place_at_first_show()
{
    Application& app = Application::current();
    // For center_owner, an owner at Left 1000 and 6000 wide with a window 4000 wide gives 1000 +
    // (6000 - 4000) / 2 = 2000. Without a loaded owner it falls through to centring on the screen.
    switch (m_state.start_up_position) {
    case StartPosition::center_owner:
        if (m_owner && m_owner->loaded()) {
            m_state.left = m_owner->Left() + (m_owner->Width() - m_state.width) / 2;
            m_state.top = m_owner->Top() + (m_owner->Height() - m_state.height) / 2;
            break;
        }
        [[fallthrough]];
    case StartPosition::center_screen: {
        ScreenSize screen = app.backend().screen_size();
        m_state.left = (screen.width - m_state.width) / 2;
        m_state.top = (screen.height - m_state.height) / 2;
        break;
    }
    // Manual and default positions keep left and top as they were set.
    case StartPosition::manual:
    case StartPosition::windows_default:
        break;
    }
    changed(Aspect::place);
}

void Form::show()
{
    if (!m_loaded)
        load();
    // A Load handler may unload the window again, so m_loaded is checked after load().
    if (!m_loaded)
        return;
    // An already visible window is neither placed nor resized again; it is only activated.
    if (!m_state.visible) {
        // Placing happens only at the first show since load, so hiding and showing again keeps the
        // window where it was.
        if (!m_shown_since_load)
            place_at_first_show();
        m_state.visible = true;
        changed(Aspect::visible);
        if (!m_shown_since_load) {
            m_shown_since_load = true;
            Resize();
        }
    }
    // Checked again because a Resize handler may unload or hide the window.
    if (m_loaded && m_state.visible)
        Application::current().activate(*this);
}

void Form::show(Form& owner)
{
    if (!m_loaded)
        load();
    if (!m_loaded)
        return;
    // The owner is set even when the window is already shown; it is not re-centred then.
    m_owner = &owner;
    changed(Aspect::owner);
    show();
}

void Form::show_modal(Form& owner)
{
    if (!m_loaded)
        load();
    if (!m_loaded)
        return;
    // m_modal is set only around run_modal; unload also clears it.
    m_modal = true;
    show(owner);
    if (m_loaded && m_state.visible)
        Application::current().run_modal(*this);
    m_modal = false;
}

void Form::hide()
{
    // Hiding a hidden window does nothing, not even window_closed.
    if (!m_state.visible)
        return;
    m_state.visible = false;
    changed(Aspect::visible);
    Application::current().window_closed(*this);
}

void Form::unload()
{
    if (!m_loaded)
        return;
    bool cancel = false;
    Unload(cancel);
    // The Unload handler may set cancel to keep the window, or unload it itself; in both cases no
    // second teardown happens here.
    if (cancel || !m_loaded)
        return;
    Application& app = Application::current();
    // The application's open popup is cleared when it belongs to this window.
    if (app.open_popup() && &app.open_popup()->form() == this)
        app.set_open_popup(nullptr);
    bool was_visible = m_state.visible;
    m_state.visible = false;
    if (was_visible)
        app.window_closed(*this);
    m_focused = nullptr;
    // Peers are detached in the reverse of adding order.
    for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
        (*it)->detach_peer();
    m_peer.reset();
    m_loaded = false;
    m_owner = nullptr;
    m_modal = false;
    // After unload the properties read as design values again, not as their last values.
    reset_to_design();
    app.window_unloaded();
}

void Form::SetFocus()
{
    if (!m_loaded || !m_state.visible || !m_state.enabled)
        throw Error(error_number::invalid_call);
    Application::current().activate(*this);
}

void Form::popup_menu(Menu& menu)
{
    Application::current().set_open_popup(&menu);
    if (m_peer)
        m_peer->popup_menu(menu);
}

// Picks the lowest TabIndex among controls that take the focus, have TabStop set, and are visible
// and enabled through every container. Ties go to the earliest added because the comparison is
// strict. The window's own state is not checked.
Control* Form::first_focusable() const
{
    Control* best = nullptr;
    for (Control* control : m_controls) {
        bool able = control->takes_focus() && control->TabStop();
        // A text box inside a hidden frame is skipped.
        for (const Control* c = control; c && able; c = c->container())
            able = c->Visible() && c->Enabled();
        if (able && (!best || control->TabIndex() < best->TabIndex()))
            best = control;
    }
    return best;
}

void Form::focus(Control& control)
{
    // For a shown but inactive window, the control is only recorded and the window activated; this
    // path raises no LostFocus or GotFocus.
    if (m_state.visible && !active()) {
        m_focused = &control;
        changed(Aspect::focus);
        Application::current().activate(*this);
        return;
    }
    if (m_focused == &control)
        return;
    Control* previous = m_focused;
    m_focused = &control;
    changed(Aspect::focus);
    // A hidden window only records the control.
    if (!active())
        return;
    if (previous)
        previous->LostFocus();
    // A LostFocus handler may move the focus elsewhere; GotFocus is then skipped for this control.
    if (m_focused == &control)
        control.GotFocus();
}

void Form::set_Caption(std::string_view caption)
{
    m_state.caption = caption;
    changed(Aspect::caption);
}

void Form::set_Left(int twips)
{
    // Left and Top skip move, so they never raise Resize.
    m_state.left = twips;
    changed(Aspect::place);
}

void Form::set_Top(int twips)
{
    m_state.top = twips;
    changed(Aspect::place);
}

void Form::set_Width(int twips)
{
    // Width and Height go through move: a negative value throws, and Resize fires only on a real
    // size change after the first show since load.
    move(m_state.left, m_state.top, twips, m_state.height);
}

void Form::set_Height(int twips)
{
    move(m_state.left, m_state.top, m_state.width, twips);
}

void Form::move(int left, int top, int width, int height)
{
    if (width < 0 || height < 0)
        throw Error(error_number::invalid_property);
    // Setting the same width again gives resized false, so no Resize.
    bool resized = width != m_state.width || height != m_state.height;
    m_state.left = left;
    m_state.top = top;
    m_state.width = width;
    m_state.height = height;
    changed(Aspect::place);
    if (resized && m_loaded && m_shown_since_load)
        Resize();
}

void Form::set_Visible(bool visible)
{
    // Visible = true loads the window if needed; Visible = false hides it without unloading.
    if (visible)
        show();
    else
        hide();
}

void Form::set_Enabled(bool enabled)
{
    m_state.enabled = enabled;
    changed(Aspect::enabled);
}

void Form::set_BackColor(Color color)
{
    m_state.back_color = color;
    changed(Aspect::colors);
}

void Form::set_Font(const TextFont& font)
{
    m_state.font = font;
    changed(Aspect::font);
}

void Form::set_MousePointer(int pointer)
{
    m_state.mouse_pointer = pointer;
    changed(Aspect::pointer);
}

void Form::set_BorderStyle(Border style)
{
    m_state.border_style = style;
    changed(Aspect::style);
}

void Form::set_ControlBox(bool on)
{
    m_state.control_box = on;
    changed(Aspect::style);
}

void Form::set_MinButton(bool on)
{
    m_state.min_button = on;
    changed(Aspect::style);
}

void Form::set_MaxButton(bool on)
{
    m_state.max_button = on;
    changed(Aspect::style);
}

void Form::set_ShowInTaskbar(bool on)
{
    m_state.show_in_taskbar = on;
    changed(Aspect::style);
}

void Form::set_StartUpPosition(StartPosition position)
{
    // No notice is sent because the start position is used only at the first show.
    m_state.start_up_position = position;
}

void Form::set_Icon(std::string_view picture)
{
    m_state.icon = picture;
    changed(Aspect::picture);
}

Value Form::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // Form has no base to fall back on, so an unknown name throws.
    throw UnknownMember(m_name + " has no property " + std::string(property));
}

void Form::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        throw UnknownMember(m_name + " has no property " + std::string(property));
}

Value Form::call(std::string_view method, const std::vector<Value>& args)
{
    // Any argument is rejected because every method of the table takes none.
    if (!args.empty())
        throw UnknownMember(m_name + " has no method " + std::string(method) + " with arguments");
    if (auto result = call_method(k_methods, *this, method, args))
        return *result;
    throw UnknownMember(m_name + " has no method " + std::string(method));
}

}  // namespace platform::forms
