#include "platform/forms/Control.h"

#include "platform/error/Error.h"
#include "platform/forms/Form.h"
#include "platform/text/AsciiCase.h"

namespace platform::forms {

bool is_member(std::string_view given, std::string_view name)
{
    return text::equal_ignoring_ascii_case(given, name);
}

std::optional<int> indexed_member(std::string_view given, std::string_view name)
{
    if (given.size() < name.size() + 3 || given.back() != ')' || given[name.size()] != '(')
        return std::nullopt;
    if (!is_member(given.substr(0, name.size()), name))
        return std::nullopt;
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
        index = index * 10 + (c - '0');
    }
    return negative ? -index : index;
}

Control::Control(Form* form, std::string name, Control* container)
    : m_form(form)
    , m_name(std::move(name))
    , m_container(container)
{
    m_form->add(this);
}

Control::~Control()
{
    m_form->remove(this);
}

void Control::reset()
{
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
    for (const Control* c = this; c && able; c = c->container())
        able = c->Visible() && c->Enabled();
    if (!able || !m_form->loaded())
        throw Error(error_number::invalid_call);
    m_form->focus(*this);
}

bool Control::has_focus() const
{
    return m_form->active() && m_form->ActiveControl() == this;
}

bool Control::reachable() const
{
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
    return false;
}

bool Control::scroll(int)
{
    return false;
}

void Control::select(std::string_view)
{
    throw UnknownMember(m_name + " has no text to select");
}

Value Control::get(std::string_view property) const
{
    if (is_member(property, "Name"))
        return m_name;
    if (is_member(property, "Left"))
        return m_left;
    if (is_member(property, "Top"))
        return m_top;
    if (is_member(property, "Width"))
        return m_width;
    if (is_member(property, "Height"))
        return m_height;
    if (is_member(property, "Visible"))
        return m_visible;
    if (is_member(property, "Enabled"))
        return m_enabled;
    if (is_member(property, "TabIndex"))
        return m_tab_index;
    if (is_member(property, "TabStop"))
        return m_tab_stop;
    if (is_member(property, "ForeColor"))
        return m_fore_color;
    if (is_member(property, "BackColor"))
        return m_back_color;
    if (is_member(property, "ToolTipText"))
        return m_tool_tip;
    if (is_member(property, "MousePointer"))
        return m_mouse_pointer;
    if (is_member(property, "Container"))
        return m_container ? m_container->name() : m_form->name();
    if (is_member(property, "Font.Name") || is_member(property, "FontName"))
        return m_font.Name;
    if (is_member(property, "Font.Size") || is_member(property, "FontSize"))
        return m_font.Size;
    if (is_member(property, "Font.Bold") || is_member(property, "FontBold"))
        return m_font.Bold;
    if (is_member(property, "Font.Italic") || is_member(property, "FontItalic"))
        return m_font.Italic;
    if (is_member(property, "Font.Underline") || is_member(property, "FontUnderline"))
        return m_font.Underline;
    if (is_member(property, "HasFocus"))
        return has_focus();
    throw UnknownMember(m_name + " has no property " + std::string(property));
}

void Control::set(std::string_view property, const Value& value)
{
    TextFont font = m_font;
    if (is_member(property, "Left"))
        set_Left(value.to_int());
    else if (is_member(property, "Top"))
        set_Top(value.to_int());
    else if (is_member(property, "Width"))
        set_Width(value.to_int());
    else if (is_member(property, "Height"))
        set_Height(value.to_int());
    else if (is_member(property, "Visible"))
        set_Visible(value.to_bool());
    else if (is_member(property, "Enabled"))
        set_Enabled(value.to_bool());
    else if (is_member(property, "TabIndex"))
        set_TabIndex(value.to_int());
    else if (is_member(property, "TabStop"))
        set_TabStop(value.to_bool());
    else if (is_member(property, "ForeColor"))
        set_ForeColor(static_cast<Color>(value.to_number()));
    else if (is_member(property, "BackColor"))
        set_BackColor(static_cast<Color>(value.to_number()));
    else if (is_member(property, "ToolTipText"))
        set_ToolTipText(value.to_string());
    else if (is_member(property, "MousePointer"))
        set_MousePointer(value.to_int());
    else if (is_member(property, "Font.Name") || is_member(property, "FontName")) {
        font.Name = value.to_string();
        set_Font(font);
    } else if (is_member(property, "Font.Size") || is_member(property, "FontSize")) {
        font.Size = value.to_number();
        set_Font(font);
    } else if (is_member(property, "Font.Bold") || is_member(property, "FontBold")) {
        font.Bold = value.to_bool();
        set_Font(font);
    } else if (is_member(property, "Font.Italic") || is_member(property, "FontItalic")) {
        font.Italic = value.to_bool();
        set_Font(font);
    } else if (is_member(property, "Font.Underline") || is_member(property, "FontUnderline")) {
        font.Underline = value.to_bool();
        set_Font(font);
    } else
        throw UnknownMember(m_name + " has no property " + std::string(property));
}

Value Control::call(std::string_view method, const std::vector<Value>& args)
{
    if (is_member(method, "SetFocus") && args.empty()) {
        SetFocus();
        return {};
    }
    if (is_member(method, "Move") && args.size() == 4) {
        move(args[0].to_int(), args[1].to_int(), args[2].to_int(), args[3].to_int());
        return {};
    }
    throw UnknownMember(m_name + " has no method " + std::string(method));
}

}  // namespace platform::forms
