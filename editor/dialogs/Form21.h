/*
 * Declares the text colour dialog: a hex caption and box, a ColourMixer placed at the top that
 * writes into that box, the mixer's sliders and timer under control names, and Ok and Cancel.
 */
#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// "  Text Color": mixes a colour and gives it to the design view's selection and
// to the main window's font-colour box.
class Form21 : public Form {
public:
    Form21();

    Label Label3 { this, "Label3" };
    // Shows the mixer's colour; Ok does not read it.
    TextBox Text1 { this, "Text1" };
    // Its sliders start at 0 and it uses short captions. Passing &Text1 works because Text1 is
    // declared just above and so is constructed first.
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
            .red_percent = "Label2",
            .green_percent = "Label4",
            .blue_percent = "Label9",
            .timer = "Timer2" },
        { .caption = "Color mixer",
            .frame_left = 120,
            .frame_top = 0,
            .frame_width = 3495,
            .sample_left = 3720,
            .sample_top = 0,
            .sample_width = 2295,
            .slider_width = 2895,
            .swatch_width = 735,
            .start_value = 0,
            .long_captions = false,
            .caption_gap = 105 },
        &Text1 };
    // These aliases come after mixer in declaration order, so they bind to its constructed sliders
    // and timer.
    Slider& Slider1 = mixer.red;
    Slider& Slider2 = mixer.green;
    Slider& Slider3 = mixer.blue;
    Timer& Timer2 = mixer.timer;
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };

private:
    void design() override;
    // Ok and Cancel handle the clicks, and Unload re-enables the main window however the dialog
    // closes.
    void Command1_Click();
    void Command2_Click();
    void Form_Unload(bool& Cancel);
};

} // namespace editor
