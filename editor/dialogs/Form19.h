#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The table dialog: appends a table of the chosen border, colours, spacing and
// size, or with a background picture, at the end of the page.
class Form19 : public Form {
public:
    Form19();

    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    Label Label2 { this, "Label2", &Frame1 };
    Slider Slider1 { this, "Slider1", &Frame1 };
    TextBox Text2 { this, "Text2", &Frame1 };

    Frame Frame2 { this, "Frame2" };
    Label Label3 { this, "Label3", &Frame2 };
    TextBox Text3 { this, "Text3", &Frame2 };
    Label Label4 { this, "Label4", &Frame2 };
    TextBox Text4 { this, "Text4", &Frame2 };
    Label Label5 { this, "Label5", &Frame2 };
    TextBox Text7 { this, "Text7", &Frame2 };
    Label Label22 { this, "Label22", &Frame2 };
    TextBox Text8 { this, "Text8", &Frame2 };

    Frame Frame5 { this, "Frame5" };
    CheckBox Check2 { this, "Check2", &Frame5 };
    CheckBox Check1 { this, "Check1", &Frame5 };
    CheckBox Check3 { this, "Check3", &Frame5 };
    // Over the frame "Table Backcolor".
    Label Label23 { this, "Label23" };
    TextBox Text6 { this, "Text6" };

    Frame Frame8 { this, "Frame8" };
    TextBox Text9 { this, "Text9", &Frame8 };
    CommandButton Command3 { this, "Command3", &Frame8 };
    // The background picture's open dialog.
    CommonDialog c { this, "c" };

    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    // Hidden: one double-quote character.
    TextBox Text5 { this, "Text5" };

    // The border colour, written into Text1, and the background colour, written
    // into Text6.
    ColourMixer BorderMixer;
    ColourMixer BackgroundMixer;
    Slider& Slider4 = BorderMixer.red;
    Slider& Slider2 = BorderMixer.green;
    Slider& Slider3 = BorderMixer.blue;
    Timer& Timer2 = BorderMixer.timer;
    Slider& Slider6 = BackgroundMixer.red;
    Slider& Slider5 = BackgroundMixer.green;
    Slider& Slider7 = BackgroundMixer.blue;
    Timer& Timer1 = BackgroundMixer.timer;

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Slider1_Scroll();
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
};

} // namespace editor
