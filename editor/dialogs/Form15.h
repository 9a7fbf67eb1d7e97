#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The text layer dialog: appends the text as an absolutely placed layer in the
// chosen font, size and colour at the end of the page.
class Form15 : public Form {
public:
    Form15();

    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    ComboBox Combo1 { this, "Combo1", &Frame1 };
    Label Label2 { this, "Label2", &Frame1 };
    Slider Slider1 { this, "Slider1", &Frame1 };
    TextBox Text3 { this, "Text3", &Frame1 };
    Label Label3 { this, "Label3", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    Frame Frame2 { this, "Frame2" };
    Label Label4 { this, "Label4", &Frame2 };
    Frame Frame3 { this, "Frame3" };
    TextBox Text4 { this, "Text4", &Frame3 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    // Hidden: one double-quote character each.
    TextBox Text2 { this, "Text2" };
    TextBox Text6 { this, "Text6" };

    // The text colour, written into Text1.
    ColourMixer Mixer;
    Slider& Slider4 = Mixer.red;
    Slider& Slider2 = Mixer.green;
    Slider& Slider3 = Mixer.blue;
    Timer& Timer2 = Mixer.timer;

private:
    void design() override;
    void Form_Load();
    void Form_Unload(bool& Cancel);
    void Combo1_Click();
    void Slider1_Scroll();
    void Command1_Click();
    void Command2_Click();
};

} // namespace editor
