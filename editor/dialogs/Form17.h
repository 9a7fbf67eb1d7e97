/*
 * Declares the page-border dialog's controls as members with their names. The width slider and box
 * sit in Frame1, the colour box and its caption sit in Frame2, and a ColourMixer writes its colour
 * into Text2.
 */
#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// " Page border": colour and width of the active element's four borders.
class Form17 : public Form {
public:
    Form17();

    Frame Frame1 { this, "Frame1" };
    Slider Slider1 { this, "Slider1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    Frame Frame2 { this, "Frame2" };
    Label Label1 { this, "Label1", &Frame2 };
    // The border colour; the mixer writes it at every tick.
    TextBox Text2 { this, "Text2", &Frame2 };
    // Its sliders start at 0 and it is laid out below the colour frame. The last argument is the
    // box it writes into.
    ColourMixer mixer { this,
        { .frame = "Frame3",
            .red = "Slider4",
            .green = "Slider2",
            .blue = "Slider3",
            .red_caption = "Label13",
            .green_caption = "Label12",
            .blue_caption = "Label11",
            .sample_frame = "Frame4",
            .sample_label = "Label9",
            .swatch = "Label10",
            .red_percent = "Label8",
            .green_percent = "Label6",
            .blue_percent = "Label14",
            .timer = "Timer2" },
        { .caption = "Color mixer",
            .frame_left = 120,
            .frame_top = 2640,
            .frame_width = 3135,
            .sample_left = 3360,
            .sample_top = 2640,
            .sample_width = 2535,
            .slider_width = 2415,
            .swatch_width = 615,
            .start_value = 0,
            .long_captions = true },
        &Text2 };
    // These aliases keep the mixer's own sliders and timer under the control names. They are
    // declared after mixer, so they bind to a constructed object.
    Slider& Slider4 = mixer.red;
    Slider& Slider2 = mixer.green;
    Slider& Slider3 = mixer.blue;
    Timer& Timer2 = mixer.timer;
    CommandButton Command2 { this, "Command2" };
    CommandButton Command1 { this, "Command1" };
    Label Label2 { this, "Label2" };

private:
    // Lays out and captions the controls; the handlers below are bound in the constructor.
    void design() override;
    void Slider1_Scroll();
    void Command2_Click();
    void Command1_Click();
    void Form_Unload(bool& Cancel);
};

} // namespace editor
