#include "platform/forms/PictureBox.h"

namespace platform::forms {

void PictureBox::reset()
{
    Control::reset();
    m_picture.clear();
    m_border_style = 1;
}

void PictureBox::set_Picture(std::string_view picture)
{
    m_picture = picture;
    changed(Aspect::picture);
}

void PictureBox::set_BorderStyle(int style)
{
    m_border_style = style;
    changed(Aspect::style);
}

Value PictureBox::get(std::string_view property) const
{
    if (is_member(property, "Picture"))
        return m_picture;
    if (is_member(property, "BorderStyle"))
        return m_border_style;
    return Control::get(property);
}

void PictureBox::set(std::string_view property, const Value& value)
{
    if (is_member(property, "Picture"))
        set_Picture(value.to_string());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
