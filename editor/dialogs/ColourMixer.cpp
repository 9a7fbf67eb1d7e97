/*
 * Builds and drives the colour mixer. The constructor creates every control under the window's
 * names, with sliders and captions in frame and the sample controls in sample_frame, and wires the
 * three sliders' Scroll and the timer's Tick to members. design() places the controls from
 * m_design and sets the sliders' 0 to 255 range, start value and the timer interval. A user's
 * slider move recolours the swatch at once, while each tick rewrites the percentage labels and the
 * optional colour box from the slider values.
 */
#include "editor/dialogs/ColourMixer.h"

#include "platform/text/ColourText.h"

#include <utility>

namespace editor {

// Members initialise in declaration order, and frame and sample_frame are declared before their
// children, so the parents passed here are already constructed.
ColourMixer::ColourMixer(Form* form, const ColourMixerNames& names, ColourMixerDesign design, TextBox* colour_box)
    : frame(form, names.frame)
    , red(form, names.red, &frame)
    , green(form, names.green, &frame)
    , blue(form, names.blue, &frame)
    , red_caption(form, names.red_caption, &frame)
    , green_caption(form, names.green_caption, &frame)
    , blue_caption(form, names.blue_caption, &frame)
    , sample_frame(form, names.sample_frame)
    , sample_label(form, names.sample_label, &sample_frame)
    , swatch(form, names.swatch, &sample_frame)
    , red_percent(form, names.red_percent, &sample_frame)
    , green_percent(form, names.green_percent, &sample_frame)
    , blue_percent(form, names.blue_percent, &sample_frame)
    , timer(form, names.timer)
    , m_design(std::move(design))
    , m_colour_box(colour_box)
{
    // All three sliders share one handler, since the swatch needs all three values.
    for (Slider* slider : { &red, &green, &blue })
        slider->Scroll = [this] { Slider_Scroll(); };
    timer.Tick = [this] { Timer_Timer(); };
}

void ColourMixer::design()
{
    // Both frames use this height, in twips.
    constexpr int frame_height = 1455;

    frame.move(m_design.frame_left, m_design.frame_top, m_design.frame_width, frame_height);
    frame.set_Caption(m_design.caption);
    red.move(120, 240, m_design.slider_width, 495);
    green.move(120, 600, m_design.slider_width, 375);
    blue.move(120, 960, m_design.slider_width, 375);
    for (Slider* slider : { &red, &green, &blue }) {
        slider->set_Max(255);
        slider->set_SmallChange(1);
        slider->set_LargeChange(5);
        slider->set_TickStyle(3);
        // The swatch gets the same start value at its design, because Scroll fires only on user
        // moves and would not set it.
        slider->set_Value(m_design.start_value);
    }
    if (m_design.slider_tooltips) {
        red.set_ToolTipText("Red");
        green.set_ToolTipText("Green");
        blue.set_ToolTipText("Blue");
    }

    // The default caption_gap of -15 starts the captions 15 twips left of the sliders' end: with
    // slider_width 2295, 120 + 2295 - 15 = 2400.
    int caption_left = 120 + m_design.slider_width + m_design.caption_gap;
    // Width 0 is left to AutoSize, set below.
    red_caption.move(caption_left, 360, 0, 255);
    green_caption.move(caption_left, 720, 0, 255);
    blue_caption.move(caption_left, 1080, 0, 255);
    red_caption.set_Caption(m_design.long_captions ? "Red" : "R");
    green_caption.set_Caption(m_design.long_captions ? "Green" : "G");
    blue_caption.set_Caption(m_design.long_captions ? "Blue" : "B");
    red_caption.set_ForeColor(rgb(255, 0, 0));
    green_caption.set_ForeColor(rgb(0, 192, 0));
    blue_caption.set_ForeColor(rgb(0, 0, 192));
    for (Label* caption : { &red_caption, &green_caption, &blue_caption })
        caption->set_AutoSize(true);

    sample_frame.move(m_design.sample_left, m_design.sample_top, m_design.sample_width, frame_height);
    sample_label.move(120, 240, m_design.swatch_width, 255);
    sample_label.set_AutoSize(true);
    sample_label.set_Caption("Sample :");
    int start = m_design.start_value;
    swatch.move(120, 600, m_design.swatch_width, 735);
    swatch.set_BorderStyle(1);
    swatch.set_BackColor(rgb(start, start, start));

    // Percentage labels start 105 twips right of the swatch: with swatch_width 615, at 840.
    int percent_left = 120 + m_design.swatch_width + 105;
    red_percent.move(percent_left, 480, 1335, 255);
    green_percent.move(percent_left, 720, 1335, 255);
    blue_percent.move(percent_left, 960, 1095, 255);
    for (Label* percent : { &red_percent, &green_percent, &blue_percent })
        percent->set_Caption("_");

    timer.set_Interval(500);
}

std::string ColourMixer::colour_text() const
{
    return platform::text::colour_text(red.Value(), green.Value(), blue.Value());
}

void ColourMixer::Slider_Scroll()
{
    swatch.set_BackColor(rgb(red.Value(), green.Value(), blue.Value()));
}

void ColourMixer::Timer_Timer()
{
    red_percent.set_Caption(percentage_caption("Red : ", red.Value()));
    green_percent.set_Caption(percentage_caption("Green : ", green.Value()));
    blue_percent.set_Caption(percentage_caption("Blue : ", blue.Value()));
    // A null box means a mixer without one, so only the labels change.
    if (m_colour_box)
        m_colour_box->set_Text(colour_text());
}

std::string percentage_caption(std::string_view prefix, int value)
{
    // value * 100 / 255 never lies halfway between two whole numbers.
    int percentage = (value * 200 + 255) / 510;
    return std::string(prefix) + std::to_string(percentage) + "%";
}

} // namespace editor
