#include "platform/forms/Image.h"

namespace platform::forms {

void Image::reset()
{
    Control::reset();
    m_picture.clear();
    m_stretch = false;
}

void Image::set_Picture(std::string_view picture)
{
    m_picture = picture;
    changed(Aspect::picture);
}

void Image::set_Stretch(bool on)
{
    m_stretch = on;
    changed(Aspect::style);
}

Value Image::get(std::string_view property) const
{
    if (is_member(property, "Picture"))
        return m_picture;
    if (is_member(property, "Stretch"))
        return m_stretch;
    return Control::get(property);
}

void Image::set(std::string_view property, const Value& value)
{
    if (is_member(property, "Picture"))
        set_Picture(value.to_string());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
