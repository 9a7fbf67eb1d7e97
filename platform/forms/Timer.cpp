/*
 * Holds a timer's interval in milliseconds, rejects negative values, and reports each change
 * through the timer aspect. Its one property, Interval, is served from a table; other names fall
 * back to Control.
 */
#include "platform/forms/Timer.h"

#include "platform/error/Error.h"
#include "platform/forms/Members.h"

namespace platform::forms {

void Timer::reset()
{
    Control::reset();
    m_interval = 0;
}

void Timer::set_Interval(int milliseconds)
{
    if (milliseconds < 0)
        throw Error(error_number::invalid_property);
    m_interval = milliseconds;
    // Reported even when the value is unchanged.
    changed(Aspect::timer);
}

namespace {

constexpr Property<Timer> k_properties[] = {
    { "Interval", read<&Timer::Interval>, write<&Timer::set_Interval> },
};

}  // namespace

Value Timer::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void Timer::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
