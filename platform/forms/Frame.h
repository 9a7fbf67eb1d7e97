#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// A captioned group box; a container of other controls.
class Frame : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return m_caption; }
    void set_Caption(std::string_view caption);

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::string m_caption;
};

}  // namespace platform::forms
