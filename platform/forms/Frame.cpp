#include "platform/forms/Frame.h"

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

Value Frame::get(std::string_view property) const
{
    if (is_member(property, "Caption"))
        return m_caption;
    return Control::get(property);
}

void Frame::set(std::string_view property, const Value& value)
{
    if (is_member(property, "Caption"))
        set_Caption(value.to_string());
    else
        Control::set(property, value);
}

}  // namespace platform::forms
