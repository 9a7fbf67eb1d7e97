#include "platform/forms/Timer.h"

#include "platform/error/Error.h"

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
    changed(Aspect::timer);
}

Value Timer::get(std::string_view property) const
{
    if (is_member(property, "Interval"))
        return m_interval;
    return Control::get(property);
}

void Timer::set(std::string_view property, const Value& value)
{
    if (is_member(property, "Interval"))
        set_Interval(value.to_int());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
