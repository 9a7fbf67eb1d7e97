/*
 * Holds a picture box's picture and border style. Setters store the value, then notify the peer
 * with the matching Aspect. Named reads and writes check the table below first and fall back to
 * Control.
 */
#include "platform/forms/PictureBox.h"

#include "platform/forms/Members.h"

namespace platform::forms {

void PictureBox::reset()
{
    Control::reset();
    m_picture.clear();
    // Matches the field's initializer, so a reset box draws a single-line border.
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

namespace {

// BorderStyle has no setter entry, so a write by that name falls through to Control::set.
constexpr Property<PictureBox> k_properties[] = {
    { "Picture", read<&PictureBox::Picture>, write<&PictureBox::set_Picture> },
    { "BorderStyle", read<&PictureBox::BorderStyle> },
};

}  // namespace

Value PictureBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void PictureBox::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
