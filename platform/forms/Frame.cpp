/*
 * Gives Frame its caption. reset clears the caption after Control::reset restores the kind's
 * defaults, set_Caption stores it and reports a caption change, and get and set look in Frame's
 * own table before falling back to Control.
 */
#include "platform/forms/Frame.h"

#include "platform/forms/Members.h"

namespace platform::forms {

void Frame::reset()
{
    Control::reset();
    m_caption.clear();
}

void Frame::set_Caption(std::string_view caption)
{
    m_caption = caption;
    changed(Aspect::caption);
}

namespace {

constexpr Property<Frame> k_properties[] = {
    { "Caption", read<&Frame::Caption>, write<&Frame::set_Caption> },
};

}  // namespace

Value Frame::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void Frame::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
