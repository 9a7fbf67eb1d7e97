#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// A horizontal track bar over Min..Max. The user's moves raise Scroll, then
// Change; setting Value in code raises Change only.
class Slider : public Control {
public:
    using Control::Control;

    int Min() const { return m_min; }
    void set_Min(int min);
    int Max() const { return m_max; }
    void set_Max(int max);
    int Value() const { return m_value; }
    // Error 380 outside Min..Max.
    void set_Value(int value);
    int SmallChange() const { return m_small_change; }
    void set_SmallChange(int change) { m_small_change = change; }
    int LargeChange() const { return m_large_change; }
    void set_LargeChange(int change) { m_large_change = change; }
    // 0 ticks below, 3 no ticks.
    int TickStyle() const { return m_tick_style; }
    void set_TickStyle(int style);
    int TickFrequency() const { return m_tick_frequency; }
    void set_TickFrequency(int frequency);

    Event<> Scroll;
    Event<> Change;

    bool takes_focus() const override { return true; }
    // The user moves the slider to position (clamped to Min..Max).
    bool scroll(int position) override;
    void key_pressed(KeyStroke stroke) override;
    forms::Value get(std::string_view property) const override;
    void set(std::string_view property, const forms::Value& value) override;

protected:
    void reset() override;

private:
    int m_min = 0;
    int m_max = 10;
    int m_value = 0;
    int m_small_change = 1;
    int m_large_change = 5;
    int m_tick_style = 0;
    int m_tick_frequency = 1;
};

}  // namespace platform::forms
