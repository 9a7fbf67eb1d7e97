#include "platform/forms/CommandButton.h"

namespace platform::forms {

void CommandButton::reset()
{
    Control::reset();
    m_caption.clear();
    m_style = 0;
    m_picture.clear();
    m_default = false;
    m_cancel = false;
}

void CommandButton::set_Caption(std::string_view caption)
{
    m_caption = caption;
    changed(Aspect::caption);
}

void CommandButton::set_Style(int style)
{
    m_style = style;
    changed(Aspect::style);
}

void CommandButton::set_Picture(std::string_view picture)
{
    m_picture = picture;
    changed(Aspect::picture);
}

Value CommandButton::get(std::string_view property) const
{
    if (is_member(property, "Caption"))
        return m_caption;
    if (is_member(property, "Style"))
        return m_style;
    if (is_member(property, "Picture"))
        return m_picture;
    if (is_member(property, "Default"))
        return m_default;
    if (is_member(property, "Cancel"))
        return m_cancel;
    return Control::get(property);
}

void CommandButton::set(std::string_view property, const Value& value)
{
    if (is_member(property, "Caption"))
        set_Caption(value.to_string());
    else if (is_member(property, "Picture"))
        set_Picture(value.to_string());
    else if (is_member(property, "Default"))
        set_Default(value.to_bool());
    else if (is_member(property, "Cancel"))
        set_Cancel(value.to_bool());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
