#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The ruler dialog: appends a horizontal rule of the chosen size, width and
// colour at the end of the page.
class Form23 : public Form {
public:
    Form23();

    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    CheckBox Check1 { this, "Check1", &Frame1 };
    Frame Frame2 { this, "Frame2" };
    Slider Slider1 { this, "Slider1", &Frame2 };
    TextBox Text3 { this, "Text3", &Frame2 };
    Label Label2 { this, "Label2", &Frame2 };
    TextBox Text2 { this, "Text2", &Frame2 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    // The ruler colour, written into Text1.
    ColourMixer Mixer;
    Slider& Slider4 = Mixer.red;
    Slider& Slider2 = Mixer.green;
    Slider& Slider3 = Mixer.blue;
    Timer& Timer2 = Mixer.timer;

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void Slider1_Scroll();
};

} // namespace editor
