/*
 * Builds the developer's details dialog and handles its three events. The unload enables the main
 * window again, the OK button unloads the dialog, and a click on the address label sends the main
 * window's design view to the two addresses one after the other. All layout happens in design, and
 * every label there gets bold Tahoma and a white back colour.
 */
#include "editor/dialogs/Form10.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/FixedDialog.h"

#include <string>

namespace editor {

namespace {

TextFont tahoma(double size)
{
    TextFont font;
    font.Name = "Tahoma";
    font.Size = size;
    font.Bold = true;
    return font;
}

} // namespace

Form10::Form10()
    : Form("Form10")
{
    on(Unload, &Form10::Form_Unload);
    on(Command1.Click, &Form10::Command1_Click);
    on(Label5.Click, &Form10::Label5_Click);
}

void Form10::design()
{
    design_fixed_dialog(*this, { "  Developer's Details", 8850, 3585 });
    set_BackColor(white);
    Image1.move(0, 0, 3870, 3600);
    Image1.set_Picture("developer");
    Image1.set_ToolTipText(k_developer_name);
    Label1.move(4080, 240, 4455, 255);
    Label1.set_Caption(k_developer_name);
    Label1.set_Font(tahoma(9.75));
    Label2.move(4080, 600, 4455, 495);
    Label2.set_Caption("Tel. +1 555 0100, +1 555 0199");
    Label2.set_Font(tahoma(9.75));
    Label5.move(4080, 1200, 4455, 495);
    Label5.set_Caption(std::string(k_developer_first_address) + "\r\n" + std::string(k_developer_second_address));
    Label5.set_Font(tahoma(9.75));
    Label5.set_ForeColor(rgb(0, 0, 255));
    Label5.set_ToolTipText("Click Here to Navigate");
    Label7.move(4080, 1800, 4455, 495);
    Label7.set_Caption("Copyright (C) 2013 Tessary Developer. All rights reserved.");
    Label7.set_Font(tahoma(8.25));
    Label7.set_ForeColor(rgb(128, 128, 128));
    // Paints the four labels white to match the white form.
    for (Label* label : { &Label1, &Label2, &Label5, &Label7 })
        label->set_BackColor(white);
    Command1.move(7200, 2520, 1335, 375);
    Command1.set_Caption("&OK");
    Command1.set_ToolTipText("OK");
}

// Runs on every unload, including the one Command1_Click starts, so the main window is enabled
// again however the dialog ends.
void Form10::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

void Form10::Command1_Click()
{
    unload();
}

// The second address replaces the first in the design view's window.
void Form10::Label5_Click()
{
    auto& window = form<Form1>().DHTMLEdit1.DOM().parentWindow();
    window.navigate(k_developer_first_address);
    window.navigate(k_developer_second_address);
}

} // namespace editor
