#include "platform/forms/Slider.h"

#include "platform/error/Error.h"

#include <algorithm>

namespace platform::forms {

void Slider::reset()
{
    Control::reset();
    m_min = 0;
    m_max = 10;
    m_value = 0;
    m_small_change = 1;
    m_large_change = 5;
    m_tick_style = 0;
    m_tick_frequency = 1;
}

void Slider::set_Min(int min)
{
    m_min = min;
    changed(Aspect::list);
    if (m_value < min)
        set_Value(min);
}

void Slider::set_Max(int max)
{
    m_max = max;
    changed(Aspect::list);
    if (m_value > max)
        set_Value(max);
}

void Slider::set_Value(int value)
{
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        throw Error(error_number::invalid_property);
    if (value == m_value)
        return;
    m_value = value;
    changed(Aspect::value);
    raise(Change);
}

void Slider::set_TickStyle(int style)
{
    m_tick_style = style;
    changed(Aspect::style);
}

void Slider::set_TickFrequency(int frequency)
{
    m_tick_frequency = frequency;
    changed(Aspect::style);
}

bool Slider::scroll(int position)
{
    position = std::clamp(position, std::min(m_min, m_max), std::max(m_min, m_max));
    bool moved = position != m_value;
    m_value = position;
    changed(Aspect::value);
    Scroll();
    if (moved)
        raise(Change);
    return true;
}

void Slider::key_pressed(KeyStroke stroke)
{
    switch (stroke.key) {
    case key::Left:
    case key::Up:
        scroll(m_value - m_small_change);
        break;
    case key::Right:
    case key::Down:
        scroll(m_value + m_small_change);
        break;
    case key::PageUp:
        scroll(m_value - m_large_change);
        break;
    case key::PageDown:
        scroll(m_value + m_large_change);
        break;
    case key::Home:
        scroll(m_min);
        break;
    case key::End:
        scroll(m_max);
        break;
    default:
        break;
    }
}

forms::Value Slider::get(std::string_view property) const
{
    if (is_member(property, "Min"))
        return m_min;
    if (is_member(property, "Max"))
        return m_max;
    if (is_member(property, "Value"))
        return m_value;
    if (is_member(property, "SmallChange"))
        return m_small_change;
    if (is_member(property, "LargeChange"))
        return m_large_change;
    if (is_member(property, "TickStyle"))
        return m_tick_style;
    if (is_member(property, "TickFrequency"))
        return m_tick_frequency;
    return Control::get(property);
}

void Slider::set(std::string_view property, const forms::Value& value)
{
    if (is_member(property, "Min"))
        set_Min(value.to_int());
    else if (is_member(property, "Max"))
        set_Max(value.to_int());
    else if (is_member(property, "Value"))
        set_Value(value.to_int());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
