/*
 * Gives Image a picture name and a stretch flag. reset returns both to empty and false after the
 * base reset, each setter reports its own aspect, and get and set try Image's table before
 * Control's.
 */
#include "platform/forms/Image.h"

#include "platform/forms/Members.h"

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

namespace {

// Only Picture has a writer entry here; Stretch is listed with its reader alone.
constexpr Property<Image> k_properties[] = {
    { "Picture", read<&Image::Picture>, write<&Image::set_Picture> },
    { "Stretch", read<&Image::Stretch> },
};

}  // namespace

Value Image::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void Image::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
