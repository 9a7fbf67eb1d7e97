/*
 * Serves as the base of every control. It registers with its form on construction and unregisters
 * on destruction, holds the shared placement, colour, font and state fields, and forwards every
 * change to an optional peer through changed. Scripts reach properties and methods by name through
 * get, set and call; subclasses try their own tables first and defer here, where an unknown name
 * throws UnknownMember. Events sent through raise are suppressed while the form is being designed,
 * and the focus and reachability checks walk up the chain of containers.
 */
#include "platform/forms/Control.h"

#include "platform/error/Error.h"
#include "platform/forms/Form.h"
#include "platform/forms/Members.h"
#include "platform/text/AsciiCase.h"

namespace platform::forms {

namespace {

// A field of the control's font, read and written as a property of its own.
template<auto field>
Value read_font(const Control& control)
{
    return control.Font().*field;
}

template<auto field>
void write_font(Control& control, const Value& value)
{
    // Takes a copy of the whole font, changes one field and writes it back through set_Font, so
    // the peer receives Aspect::font.
    TextFont font = control.Font();
    font.*field = members::from_value<std::remove_cvref_t<decltype(font.*field)>>(value);
    control.set_Font(font);
}

constexpr Property<Control> k_properties[] = {
    { "Name", read<&Control::name> },
    { "Left", read<&Control::Left>, write<&Control::set_Left> },
    { "Top", read<&Control::Top>, write<&Control::set_Top> },
    { "Width", read<&Control::Width>, write<&Control::set_Width> },
    { "Height", read<&Control::Height>, write<&Control::set_Height> },
    { "Visible", read<&Control::Visible>, write<&Control::set_Visible> },
    { "Enabled", read<&Control::Enabled>, write<&Control::set_Enabled> },
    { "TabIndex", read<&Control::TabIndex>, write<&Control::set_TabIndex> },
    { "TabStop", read<&Control::TabStop>, write<&Control::set_TabStop> },
    { "ForeColor", read<&Control::ForeColor>, write<&Control::set_ForeColor> },
    { "BackColor", read<&Control::BackColor>, write<&Control::set_BackColor> },
    { "ToolTipText", read<&Control::ToolTipText>, write<&Control::set_ToolTipText> },
    { "MousePointer", read<&Control::MousePointer>, write<&Control::set_MousePointer> },
    { "Container",
        [](const Control& control) -> Value {
            // A control with no container reports its form's name.
            return control.container() ? control.container()->name() : control.form().name();
        } },
    { "Font.Name", read_font<&TextFont::Name>, write_font<&TextFont::Name> },
    { "FontName", read_font<&TextFont::Name>, write_font<&TextFont::Name> },
    { "Font.Size", read_font<&TextFont::Size>, write_font<&TextFont::Size> },
    { "FontSize", read_font<&TextFont::Size>, write_font<&TextFont::Size> },
    { "Font.Bold", read_font<&TextFont::Bold>, write_font<&TextFont::Bold> },
    { "FontBold", read_font<&TextFont::Bold>, write_font<&TextFont::Bold> },
    { "Font.Italic", read_font<&TextFont::Italic>, write_font<&TextFont::Italic> },
    { "FontItalic", read_font<&TextFont::Italic>, write_font<&TextFont::Italic> },
    { "Font.Underline", read_font<&TextFont::Underline>, write_font<&TextFont::Underline> },
    { "FontUnderline", read_font<&TextFont::Underline>, write_font<&TextFont::Underline> },
    { "HasFocus", read<&Control::has_focus> },
};

constexpr Method<Control> k_methods[] = {
    { "SetFocus", 0, invoke<&Control::SetFocus> },
    { "Move", 4,
        [](Control& control, const std::vector<Value>& args) -> Value {
            // Negative width or height makes move throw before any field changes.
            control.move(args[0].to_int(), args[1].to_int(), args[2].to_int(), args[3].to_int());
            return {};
        } },
};

}  // namespace

bool is_member(std::string_view given, std::string_view name)
{
    // ASCII letters are compared without regard to case, so "caption" matches "Caption".
    return text::equal_ignoring_ascii_case(given, name);
}

std::optional<int> indexed_member(std::string_view given, std::string_view name)
{
    // The shortest valid form is the name, "(", one digit and ")", hence the +3; for example
    // "List(0)".
    if (given.size() < name.size() + 3 || given.back() != ')' || given[name.size()] != '(')
        return std::nullopt;
    if (!is_member(given.substr(0, name.size()), name))
        return std::nullopt;
    // Takes the text between the parentheses.
    std::string_view digits = given.substr(name.size() + 1, given.size() - name.size() - 2);
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative)
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    int index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "List(12)" gives 12 and "List(-1)" gives -1, while "List()", "List(-)" and "List(1a)"
        // give nullopt.
        index = index * 10 + (c - '0');
    }
    return negative ? -index : index;
}

Control::Control(Form* form, std::string name, Control* container)
    : m_form(form)
    , m_name(std::move(name))
    , m_container(container)
{
    // The form pointer must be non-null: the control adds itself to the form immediately.
    m_form->add(this);
}

Control::~Control()
{
    m_form->remove(this);
}

void Control::reset()
{
    // Reset writes the fields directly and sends no aspect to the peer.
    m_left = m_top = m_width = m_height = 0;
    m_visible = true;
    m_enabled = true;
    m_tab_stop = true;
    m_font = TextFont {};
    m_fore_color = black;
    m_back_color = button_face;
    m_tool_tip.clear();
    m_mouse_pointer = pointer::standard;
}

void Control::changed(Aspect aspect)
{
    if (m_peer)
        m_peer->changed(aspect);
}

void Control::raise(const Event<>& event) const
{
    // While the form is designing, events are swallowed.
    if (!m_form->designing())
        event();
}

void Control::attach_peer(std::unique_ptr<ControlPeer> peer)
{
    m_peer = std::move(peer);
}

void Control::detach_peer()
{
    m_peer.reset();
}

void Control::set_Left(int twips)
{
    m_left = twips;
    changed(Aspect::place);
}

void Control::set_Top(int twips)
{
    m_top = twips;
    changed(Aspect::place);
}

void Control::set_Width(int twips)
{
    if (twips < 0)
        throw Error(error_number::invalid_property);
    m_width = twips;
    changed(Aspect::place);
}

void Control::set_Height(int twips)
{
    if (twips < 0)
        throw Error(error_number::invalid_property);
    m_height = twips;
    changed(Aspect::place);
}

void Control::move(int left, int top, int width, int height)
{
    if (width < 0 || height < 0)
        throw Error(error_number::invalid_property);
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    changed(Aspect::place);
}

void Control::set_Visible(bool visible)
{
    m_visible = visible;
    changed(Aspect::visible);
}

void Control::set_Enabled(bool enabled)
{
    m_enabled = enabled;
    changed(Aspect::enabled);
}

void Control::set_Font(const TextFont& font)
{
    m_font = font;
    changed(Aspect::font);
}

void Control::set_ForeColor(Color color)
{
    m_fore_color = color;
    changed(Aspect::colors);
}

void Control::set_BackColor(Color color)
{
    m_back_color = color;
    changed(Aspect::colors);
}

void Control::set_ToolTipText(std::string_view text)
{
    m_tool_tip = text;
    changed(Aspect::tooltip);
}

void Control::set_MousePointer(int pointer)
{
    m_mouse_pointer = pointer;
    changed(Aspect::pointer);
}

void Control::SetFocus()
{
    bool able = takes_focus();
    // Walks from this control up through its containers; any hidden or disabled ancestor refuses
    // the focus. A control that doesn't take focus fails without walking.
    for (const Control* c = this; c && able; c = c->container())
        able = c->Visible() && c->Enabled();
    // Also refuses when the form isn't loaded; focus moves only after every check passes.
    if (!able || !m_form->loaded())
        throw Error(error_number::invalid_call);
    m_form->focus(*this);
}

bool Control::has_focus() const
{
    // A control counts as focused only if its form is active and the form's ActiveControl is this
    // control.
    return m_form->active() && m_form->ActiveControl() == this;
}

bool Control::reachable() const
{
    // The form must be loaded, visible and enabled, and the Application must currently take input
    // for it, before the container chain is checked.
    if (!m_form->loaded() || !m_form->Visible() || !m_form->Enabled() || !Application::current().takes_input(*m_form))
        return false;
    for (const Control* c = this; c; c = c->container()) {
        if (!c->Visible() || !c->Enabled())
            return false;
    }
    return true;
}

void Control::clicked()
{
    // Calls Click directly, without the designing check that raise applies.
    Click();
}

void Control::typed(int)
{
}

void Control::key_pressed(KeyStroke)
{
}

bool Control::choose(std::string_view)
{
    // The base control has no items, so choosing always fails.
    return false;
}

bool Control::scroll(int)
{
    return false;
}

void Control::select(std::string_view)
{
    // Controls without selectable text throw UnknownMember.
    throw UnknownMember(m_name + " has no text to select");
}

Value Control::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // End of the lookup chain: a name that no class in the chain recognises becomes UnknownMember.
    throw UnknownMember(m_name + " has no property " + std::string(property));
}

void Control::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        throw UnknownMember(m_name + " has no property " + std::string(property));
}

Value Control::call(std::string_view method, const std::vector<Value>& args)
{
    if (auto result = call_method(k_methods, *this, method, args))
        return *result;
    throw UnknownMember(m_name + " has no method " + std::string(method));
}

}  // namespace platform::forms
