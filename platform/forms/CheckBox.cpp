/*
 * Models a three-state check box whose Value changes only through set_Value, which checks the
 * range, notifies the peer and raises Click. A mouse click and the space key both go through
 * clicked into set_Value, so they behave identically. Scripted access by name tries the two
 * CheckBox properties first and then Control's.
 */
#include "platform/forms/CheckBox.h"

#include "platform/error/Error.h"
#include "platform/forms/Members.h"

namespace platform::forms {

void CheckBox::reset()
{
    Control::reset();
    m_caption.clear();
    m_value = 0;
}

void CheckBox::set_Caption(std::string_view caption)
{
    m_caption = caption;
    changed(Aspect::caption);
}

void CheckBox::set_Value(int value)
{
    // 2 (greyed) is a legal value to set, but 3 or -1 throws before any state changes.
    if (value < 0 || value > 2)
        throw Error(error_number::invalid_property);
    // Setting the current value again neither notifies the peer nor raises Click.
    if (value == m_value)
        return;
    m_value = value;
    changed(Aspect::value);
    raise(Click);
}

void CheckBox::clicked()
{
    // Both 0 and 2 become 1; only 1 goes to 0, so a user click never produces the greyed state.
    set_Value(m_value == 1 ? 0 : 1);
}

void CheckBox::typed(int character)
{
    if (character == key::Space)
        clicked();
}

namespace {

constexpr Property<CheckBox> k_properties[] = {
    { "Caption", read<&CheckBox::Caption>, write<&CheckBox::set_Caption> },
    { "Value", read<&CheckBox::Value>, write<&CheckBox::set_Value> },
};

}  // namespace

forms::Value CheckBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    // Names that CheckBox doesn't handle fall through to Control, which throws UnknownMember for
    // anything it doesn't know either.
    return Control::get(property);
}

void CheckBox::set(std::string_view property, const forms::Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
