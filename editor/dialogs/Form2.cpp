/*
 * Builds and runs the about box: a banner, a logo, product and version lines, the maker's rights
 * notice and two web addresses, all on a white background. OK closes it, and a click on the
 * addresses sends the main window's design view to them. Unloading re-enables the main window.
 */
#include "editor/dialogs/Form2.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/FixedDialog.h"

#include <string>

namespace editor {

namespace {

// Returns the 9.75-point Trebuchet MS font, bold or not, that the four text labels share.
TextFont trebuchet(bool bold)
{
    TextFont font;
    font.Name = "Trebuchet MS";
    font.Size = 9.75;
    font.Bold = bold;
    return font;
}

} // namespace

Form2::Form2()
    : Form("Form2")
{
    on(Load, &Form2::Form_Load);
    on(Unload, &Form2::Form_Unload);
    on(Command1.Click, &Form2::Command1_Click);
    on(Label3.Click, &Form2::Label3_Click);
}

void Form2::design()
{
    design_fixed_dialog(*this, { "About - HTML Editor v5.0.0", 7590, 5280, StartPosition::center_screen, true });
    set_BackColor(white);
    // The banner starts 720 to the left of the form and is 9000 wide against the form's 7590, so
    // it overflows both side edges.
    Image3.move(-720, 0, 9000, 1800);
    Image3.set_Picture("banner");
    Image2.move(240, 2040, 960, 960);
    Image2.set_Stretch(true);
    Image2.set_Picture("logo");
    Label1.move(1440, 2040, 5775, 255);
    Label1.set_Caption("Brenix HTML Editor (Calyra Builder)");
    Label1.set_Font(trebuchet(true));
    Label2.move(1440, 2340, 5775, 255);
    Label2.set_Caption("Version 5.0 Atelier Edition");
    Label2.set_Font(trebuchet(false));
    Label4.move(1440, 2760, 5775, 495);
    Label4.set_Caption(k_maker_rights);
    Label4.set_Font(trebuchet(false));
    Label3.move(1440, 3360, 5775, 255);
    Label3.set_Caption(std::string(k_maker_first_address) + "   " + std::string(k_maker_second_address));
    Label3.set_Font(trebuchet(true));
    Label3.set_ForeColor(rgb(0, 0, 255));
    Label3.set_ToolTipText("Click Here to Navigate");
    Label5.move(240, 3720, 7095, 255);
    // A run of 76 underscores, grey and disabled, draws the rule under the text.
    Label5.set_Caption(std::string(76, '_'));
    Label5.set_ForeColor(rgb(192, 192, 192));
    Label5.set_Enabled(false);
    // Each label is set white so that it matches the form's back colour.
    for (Label* label : { &Label1, &Label2, &Label4, &Label3, &Label5 })
        label->set_BackColor(white);
    Command1.move(5880, 4200, 1335, 375);
    Command1.set_Caption("&OK");
    TextFont arial;
    arial.Name = "Arial";
    arial.Size = 9.75;
    Command1.set_Font(arial);
    Command1.set_ToolTipText("OK");
}

void Form2::Form_Load()
{
    // The logo's tool tip is the rights notice, set at load rather than in design.
    Image2.set_ToolTipText(k_maker_rights);
}

void Form2::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

void Form2::Command1_Click()
{
    unload();
}

// The second address replaces the first in the design view's window.
void Form2::Label3_Click()
{
    auto& window = form<Form1>().DHTMLEdit1.DOM().parentWindow();
    window.navigate(k_maker_first_address);
    window.navigate(k_maker_second_address);
}

} // namespace editor
