/*
 * Keeps a slider's range, position and step sizes, and turns the user's moves and keys into Scroll
 * and Change. Setters store the value and report the changed aspect through changed. set_Value
 * checks the range while scroll clamps to it, so code can get an error and the user never does.
 * key_pressed maps each navigation key to a target position and sends it through scroll. get and
 * set look the name up in the property table, then fall back to Control.
 */
#include "platform/forms/Slider.h"

#include "platform/error/Error.h"
#include "platform/forms/Members.h"

#include <algorithm>

namespace platform::forms {

void Slider::reset()
{
    Control::reset();
    // Restores the same defaults as the member initializers.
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
    // Narrowing the range pulls Value in. With Value 8 and Max 10, setting Min to 9 moves Value to
    // 9 and raises Change.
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
    // Min above Max is allowed, so Value is checked against the smaller and the larger of the two.
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        throw Error(error_number::invalid_property);
    // Setting the current value again raises nothing.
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
    // Scroll is raised even when the clamped position equals the current one, and Change only when
    // the value moved. Pressing Right at Max 10 raises Scroll alone.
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
        // Each key's target may fall outside the range; scroll clamps it.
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

namespace {

// SmallChange, LargeChange, TickStyle and TickFrequency are listed with a reader only.
constexpr Property<Slider> k_properties[] = {
    { "Min", read<&Slider::Min>, write<&Slider::set_Min> },
    { "Max", read<&Slider::Max>, write<&Slider::set_Max> },
    { "Value", read<&Slider::Value>, write<&Slider::set_Value> },
    { "SmallChange", read<&Slider::SmallChange> },
    { "LargeChange", read<&Slider::LargeChange> },
    { "TickStyle", read<&Slider::TickStyle> },
    { "TickFrequency", read<&Slider::TickFrequency> },
};

}  // namespace

forms::Value Slider::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void Slider::set(std::string_view property, const forms::Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
