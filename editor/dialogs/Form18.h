/*
 * Declares the mixer tool window: a ColourMixer and two buttons, with the mixer's sliders and
 * timer also reachable under control names.
 */
#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

namespace editor {

using namespace platform::forms;

// The tool window " RGB Color mixer (Hex)": a colour mixer whose colour text the
// user copies to the clipboard.
class Form18 : public Form {
public:
    Form18();

    // The null last argument gives the mixer no box to write into, so its colour is reachable only
    // through colour_text, which Copy reads. Its sliders start at 0.
    ColourMixer mixer { this,
        { .frame = "Frame1",
            .red = "Slider1",
            .green = "Slider2",
            .blue = "Slider3",
            .red_caption = "Label6",
            .green_caption = "Label7",
            .blue_caption = "Label8",
            .sample_frame = "Frame2",
            .sample_label = "Label5",
            .swatch = "Label1",
            .red_percent = "Label3",
            .green_percent = "Label4",
            .blue_percent = "Label9",
            .timer = "Timer2" },
        { .caption = "Color mixer",
            .frame_left = 120,
            .frame_top = 120,
            .frame_width = 3855,
            .sample_left = 4080,
            .sample_top = 120,
            .sample_width = 2535,
            .slider_width = 2895,
            .swatch_width = 735,
            .start_value = 0,
            .long_captions = true,
            .caption_gap = 105 },
        nullptr };
    // Declared after mixer, so these references bind to its constructed members.
    Slider& Slider1 = mixer.red;
    Slider& Slider2 = mixer.green;
    Slider& Slider3 = mixer.blue;
    Timer& Timer2 = mixer.timer;
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };

private:
    // This form binds no slider or timer events itself, only the two buttons and Unload.
    void design() override;
    void Command1_Click();
    void Command2_Click();
    void Form_Unload(bool& Cancel);
};

} // namespace editor
