/*
 * Declares the scrolling text dialog: its controls grouped by frame, two colour mixers, and
 * references that give the mixers' sliders and timers the form's control names. Members are built
 * in declaration order, so the boxes each mixer is handed exist before that mixer, and the
 * references bind only after both mixers exist. The event handlers are private and are wired up by
 * the constructor.
 */
#pragma once

#include "editor/dialogs/ColourMixer.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The scrolling text dialog: appends the text as a marquee in the chosen font,
// size, colours, direction, speed, delay, loop count and scrolling style at the
// end of the page.
class Form16 : public Form {
public:
    Form16();

    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    ComboBox Combo1 { this, "Combo1", &Frame1 };
    Label Label2 { this, "Label2", &Frame1 };
    Slider Slider1 { this, "Slider1", &Frame1 };
    TextBox Text3 { this, "Text3", &Frame1 };
    Label Label3 { this, "Label3", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    Label Label5 { this, "Label5", &Frame1 };
    TextBox Text9 { this, "Text9", &Frame1 };
    Frame Frame2 { this, "Frame2" };
    Label Label4 { this, "Label4", &Frame2 };
    Frame Frame3 { this, "Frame3" };
    TextBox Text4 { this, "Text4", &Frame3 };

    Frame Frame4 { this, "Frame4" };
    Label Label7 { this, "Label7", &Frame4 };
    // Locked in design; holds the caption of the direction button last clicked, and Left to start.
    TextBox Text5 { this, "Text5", &Frame4 };
    CommandButton Command3 { this, "Command3", &Frame4 };
    CommandButton Command4 { this, "Command4", &Frame4 };
    CommandButton Command5 { this, "Command5", &Frame4 };
    CommandButton Command6 { this, "Command6", &Frame4 };
    Label Label15 { this, "Label15", &Frame4 };
    TextBox Text6 { this, "Text6", &Frame4 };
    Label Label16 { this, "Label16", &Frame4 };
    TextBox Text7 { this, "Text7", &Frame4 };
    Label Label17 { this, "Label17", &Frame4 };
    // Holds always, disabled, while Check1 is ticked, and an editable count otherwise; Build
    // leaves the loop attribute out only for always.
    TextBox Text8 { this, "Text8", &Frame4 };
    CheckBox Check1 { this, "Check1", &Frame4 };
    Label Label26 { this, "Label26", &Frame4 };
    ComboBox Combo2 { this, "Combo2", &Frame4 };

    Label Label27 { this, "Label27" };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    // Hidden: one double-quote character.
    TextBox Text2 { this, "Text2" };

    // The text colour, written into Text1, and the background colour, written
    // into Text9.
    ColourMixer TextMixer;
    // Declared after Text1 and Text9, so those boxes are constructed before the mixers that are
    // handed their addresses.
    ColourMixer BackgroundMixer;
    // These references alias the mixers' own sliders and timers, so the form's names reach the
    // same controls. They must follow the mixers, whose members they bind to during construction.
    Slider& Slider4 = TextMixer.red;
    Slider& Slider2 = TextMixer.green;
    Slider& Slider3 = TextMixer.blue;
    Timer& Timer2 = TextMixer.timer;
    Slider& Slider6 = BackgroundMixer.red;
    Slider& Slider5 = BackgroundMixer.green;
    Slider& Slider7 = BackgroundMixer.blue;
    Timer& Timer1 = BackgroundMixer.timer;

private:
    void design() override;
    void Form_Load();
    void Form_Unload(bool& Cancel);
    void Combo1_Click();
    void Slider1_Scroll();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Check1_Click();
};

} // namespace editor
