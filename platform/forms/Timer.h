#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// Raises Tick (the Timer event: handlers are named Timer1_Timer) every Interval
// milliseconds while Enabled and its window is loaded. Setting Enabled or
// Interval starts the count anew. Interval 0 never ticks.
class Timer : public Control {
public:
    using Control::Control;

    int Interval() const { return m_interval; }
    // Error 380 below 0.
    void set_Interval(int milliseconds);

    Event<> Tick;

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    int m_interval = 0;
};

}  // namespace platform::forms
