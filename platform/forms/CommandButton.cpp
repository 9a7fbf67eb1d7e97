/*
 * Holds a push button's caption, style, picture, and Default and Cancel flags. The Caption, Style
 * and Picture setters notify the peer through changed, while Default and Cancel are plain fields
 * that send no notification. Properties by name resolve from this class's table first, then from
 * Control.
 */
#include "platform/forms/CommandButton.h"

#include "platform/forms/Members.h"

namespace platform::forms {

void CommandButton::reset()
{
    Control::reset();
    m_caption.clear();
    // Reset returns the button to the standard style (0).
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

namespace {

// Style is readable by name but has no writer in this table, so setting it by name reaches
// Control::set and throws UnknownMember.
constexpr Property<CommandButton> k_properties[] = {
    { "Caption", read<&CommandButton::Caption>, write<&CommandButton::set_Caption> },
    { "Style", read<&CommandButton::Style> },
    { "Picture", read<&CommandButton::Picture>, write<&CommandButton::set_Picture> },
    { "Default", read<&CommandButton::Default>, write<&CommandButton::set_Default> },
    { "Cancel", read<&CommandButton::Cancel>, write<&CommandButton::set_Cancel> },
};

}  // namespace

Value CommandButton::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void CommandButton::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
