#pragma once

// The colour mixer that eight windows carry (ten instances): three sliders red,
// green and blue (0 to 255) in the mixer frame, and in the sample frame the label
// "Sample :", a swatch that follows the sliders at once and three percentage
// labels. A 500-ms timer rewrites the percentage labels and, when the window has
// one, its colour-text box with the sliders' colour text.
//
// The mixer owns its controls and names them as the window names them; they are
// controls of the window (the script driver and Form::find reach them by name).
// The colour-text box is the window's own control: the mixer only writes it.
// Usage:
//
//   class Form19 : public Form {
//   public:
//       Form19();                                  // wires its own handlers only
//       TextBox Text1 { this, "Text1" };           // the border colour text
//       ColourMixer border_mixer { this,
//           { .frame = "Frame3", .red = "Slider4", .green = "Slider2", .blue = "Slider3",
//             .red_caption = "Label13", .green_caption = "Label12", .blue_caption = "Label11",
//             .sample_frame = "Frame4", .sample_label = "Label9", .swatch = "Label10",
//             .red_percent = "Label8", .green_percent = "Label6", .blue_percent = "Label14",
//             .timer = "Timer2" },
//           { .caption = "Color mixer : Border", .frame_left = 120, .frame_top = 2760,
//             .frame_width = 2775, .sample_left = 3000, .sample_top = 2760,
//             .sample_width = 2055, .slider_width = 2295, .swatch_width = 615,
//             .start_value = 0, .slider_tooltips = false },
//           &Text1 };
//       // The names the window gives, for its handlers and for tests:
//       Slider& Slider4 = border_mixer.red;
//       Timer& Timer2 = border_mixer.timer;
//   private:
//       void design() override
//       {
//           ...                                    // the window's own design values
//           Text1.set_Text("#000000");             // the box's design text is the window's
//           border_mixer.design();                 // the mixer's design values, every load
//       }
//   };
//
// The mixer wires the sliders' Scroll and the timer's Tick itself; the window
// must not rewire them. A window that stops the timer sets the timer's Enabled;
// an Ok command reads border_mixer.colour_text() (the sliders at that moment).
// Tests move a slider as the user does (input::scroll or Slider::scroll): only
// the user's moves raise Scroll, which the swatch follows.

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

#include <string>
#include <string_view>

namespace editor {

using namespace platform::forms;

// The window's names for the mixer's controls.
struct ColourMixerNames {
    std::string frame;
    std::string red;
    std::string green;
    std::string blue;
    std::string red_caption;
    std::string green_caption;
    std::string blue_caption;
    std::string sample_frame;
    std::string sample_label;
    std::string swatch;
    std::string red_percent;
    std::string green_percent;
    std::string blue_percent;
    std::string timer;
};

// One instance's design values. Places are twips in the window; the controls
// inside the frames are placed by the mixer.
struct ColourMixerDesign {
    std::string caption; // the mixer frame's caption
    int frame_left = 0;
    int frame_top = 0;
    int frame_width = 0;
    int sample_left = 0;
    int sample_top = 0;
    int sample_width = 0;
    int slider_width = 0;
    int swatch_width = 0;
    int start_value = 0; // 0, or 255 in the background instances
    bool long_captions = false; // "Red", "Green", "Blue" instead of "R", "G", "B"
    int caption_gap = -15; // from the sliders' right end to the captions
    bool slider_tooltips = true;
};

class ColourMixer {
public:
    // colour_box: the window's colour-text box, or null for a mixer without one.
    ColourMixer(Form* form, const ColourMixerNames& names, ColourMixerDesign design, TextBox* colour_box);
    ColourMixer(const ColourMixer&) = delete;
    ColourMixer& operator=(const ColourMixer&) = delete;

    // Sets the controls' design values; the window calls it from its design().
    void design();

    // The colour text of the three sliders as they stand now.
    std::string colour_text() const;

    Frame frame;
    Slider red;
    Slider green;
    Slider blue;
    Label red_caption;
    Label green_caption;
    Label blue_caption;
    Frame sample_frame;
    Label sample_label;
    Label swatch;
    Label red_percent;
    Label green_percent;
    Label blue_percent;
    Timer timer;

private:
    // A slider moved: the swatch takes the sliders' colour.
    void Slider_Scroll();
    // Every tick: the percentage labels, then the colour-text box.
    void Timer_Timer();

    ColourMixerDesign m_design;
    TextBox* m_colour_box;
};

// The caption of a percentage label: prefix, the nearest whole percentage of
// value out of 255, "%" ("Red : 50%").
std::string percentage_caption(std::string_view prefix, int value);

} // namespace editor
