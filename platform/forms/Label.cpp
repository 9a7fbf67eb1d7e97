#include "platform/forms/Label.h"

namespace platform::forms {

void Label::reset()
{
    Control::reset();
    m_caption.clear();
    m_alignment = TextAlign::left;
    m_auto_size = false;
    m_back_style = 1;
    m_border_style = 0;
}

void Label::set_Caption(std::string_view caption)
{
    m_caption = caption;
    changed(Aspect::caption);
}

void Label::set_Alignment(TextAlign alignment)
{
    m_alignment = alignment;
    changed(Aspect::style);
}

void Label::set_AutoSize(bool on)
{
    m_auto_size = on;
    changed(Aspect::style);
}

void Label::set_BackStyle(int style)
{
    m_back_style = style;
    changed(Aspect::style);
}

void Label::set_BorderStyle(int style)
{
    m_border_style = style;
    changed(Aspect::style);
}

Value Label::get(std::string_view property) const
{
    if (is_member(property, "Caption"))
        return m_caption;
    if (is_member(property, "Alignment"))
        return static_cast<int>(m_alignment);
    if (is_member(property, "AutoSize"))
        return m_auto_size;
    if (is_member(property, "BackStyle"))
        return m_back_style;
    if (is_member(property, "BorderStyle"))
        return m_border_style;
    return Control::get(property);
}

void Label::set(std::string_view property, const Value& value)
{
    if (is_member(property, "Caption"))
        set_Caption(value.to_string());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
