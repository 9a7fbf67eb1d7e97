/*
 * Holds a label's text and its display settings. The caption setter reports a caption change and
 * every other setter reports a style change. get and set try Label's own table before Control's.
 */
#include "platform/forms/Label.h"

#include "platform/forms/Members.h"

namespace platform::forms {

// Restores the same values the member initializers give, so a label sent back to its kind's
// defaults before design() matches a newly built one.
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

namespace {

// Only Caption has a writer entry; the other four are listed with their readers alone.
constexpr Property<Label> k_properties[] = {
    { "Caption", read<&Label::Caption>, write<&Label::set_Caption> },
    { "Alignment", read<&Label::Alignment> },
    { "AutoSize", read<&Label::AutoSize> },
    { "BackStyle", read<&Label::BackStyle> },
    { "BorderStyle", read<&Label::BorderStyle> },
};

}  // namespace

Value Label::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void Label::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
