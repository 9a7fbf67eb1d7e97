/*
 * Sets the page's background colour from a colour mixer. OK writes the mixer's text to the design
 * document's bgColor and closes; Cancel only closes. Closing runs Form_Unload, which enables the
 * main window again.
 */
#include "editor/dialogs/Form24.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"

namespace editor {

Form24::Form24()
    : Form("Form24")
{
    on(Command1.Click, &Form24::Command1_Click);
    on(Command2.Click, &Form24::Command2_Click);
    on(Unload, &Form24::Form_Unload);
}

void Form24::design()
{
    set_Caption("  Back color");
    set_BorderStyle(Border::fixed_single);
    set_ControlBox(false);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::center_screen);
    set_Width(6600);
    set_Height(2250);

    mixer.design();

    Command1.move(3960, 1560, 1215, 315);
    Command1.set_Caption("&Ok");
    Command1.set_ToolTipText("OK");
    Command2.move(5280, 1560, 1215, 315);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
}

// The dialog closes also when the page refuses the colour.
void Form24::Command1_Click()
{
    // The text is read before the page call. Each step has its own skip, so a failing set_bgColor
    // cannot stop the unload.
    std::string s = mixer.colour_text();
    skip([&] { form<Form1>().DHTMLEdit1.DOM().set_bgColor(s); });
    skip([&] { unload(); });
}

void Form24::Command2_Click()
{
    unload();
}

void Form24::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

} // namespace editor
