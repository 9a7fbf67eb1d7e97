#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// Value: 0 cleared, 1 ticked, 2 greyed.
class CheckBox : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return m_caption; }
    void set_Caption(std::string_view caption);
    int Value() const { return m_value; }
    // Raises Click when the value changes. Error 380 outside 0..2.
    void set_Value(int value);

    bool takes_focus() const override { return true; }
    // The user's click ticks a cleared or greyed box and clears a ticked one.
    void clicked() override;
    void typed(int character) override;
    forms::Value get(std::string_view property) const override;
    void set(std::string_view property, const forms::Value& value) override;

protected:
    void reset() override;

private:
    std::string m_caption;
    int m_value = 0;
};

}  // namespace platform::forms
