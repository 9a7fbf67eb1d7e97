/*
 * Builds a meta refresh tag from a delay in seconds and a target address, and appends it to the
 * design view's document HTML. The slider (1 to 60) writes its value into Text1 as it scrolls.
 * Browse fills the address from a file dialog. The two hidden boxes supply the quote character and
 * the quoted http-equiv value that design sets, so Build relies on design having run. Closing
 * enables the main window again.
 */
#include "editor/dialogs/Form6.h"

#include "editor/dialogs/BoxNumberText.h"
#include "editor/main-window/Form1.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

#include <string>

namespace editor {

Form6::Form6()
    : Form("Form6")
{
    on(Unload, &Form6::Form_Unload);
    on(Command1.Click, &Form6::Command1_Click);
    on(Command2.Click, &Form6::Command2_Click);
    on(Command3.Click, &Form6::Command3_Click);
    on(Slider1.Scroll, &Form6::Slider1_Scroll);
}

void Form6::design()
{
    design_fixed_dialog(*this, { " Auto Link", 4680, 3705 });

    Frame1.move(120, 60, 4335, 1095);
    Label1.move(120, 300, 1215, 255);
    Label1.set_Caption("Time in sec. -");
    Label1.set_ToolTipText("Auto Link Timeout");
    Slider1.move(120, 600, 3255, 375);
    Slider1.set_Min(1);
    Slider1.set_Max(60);
    // The slider's starting value 1 matches the "1" given to Text1 below, so both show the same
    // delay before any scroll.
    Slider1.set_Value(1);
    Slider1.set_TickFrequency(1);
    Slider1.set_LargeChange(5);
    Slider1.set_SmallChange(1);
    Slider1.set_ToolTipText("Auto Link Timeout");
    Text1.move(3480, 600, 735, 315);
    Text1.set_Text("1");
    Text1.set_ToolTipText("Auto Link Timeout");

    Frame2.move(120, 1260, 4335, 1215);
    Frame2.set_Caption("URL");
    Label2.move(120, 360, 615, 255);
    Label2.set_Caption("URL -");
    Text2.move(720, 300, 3495, 315);
    Text2.set_Text("http://www.example.com/");
    Text2.set_ToolTipText("Auto Link URL");
    Command3.move(3120, 720, 1095, 315);
    Command3.set_Caption("Browse");
    Command3.set_ToolTipText("Browse for file...");

    Command1.move(1920, 2640, 1215, 375);
    Command1.set_Caption("&Build");
    Command1.set_ToolTipText("Build");
    Command2.move(3240, 2640, 1215, 375);
    Command2.set_Caption("Cancel");
    Command2.set_ToolTipText("Cancel");
    Text3.set_Visible(false);
    // Text3 holds one double-quote character, which is used on both sides of the content value.
    Text3.set_Text("\"");
    Text5.set_Visible(false);
    Text5.set_Text("\"Refresh\"");
}

void Form6::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// Build: the tag goes after the page's whole text, which the design view then
// takes as its new document; the code view is left as it is.
void Form6::Command1_Click()
{
    // Only an empty address is refused. The seconds box is not checked here.
    if (Text2.Text().empty()) {
        message_box("Fill URL ; Enter Web page path or Web address.", Buttons::ok, Icon::exclamation, k_program_name);
        return;
    }
    const std::string& quote = Text3.Text();
    std::string tag = "<meta http-equiv=" + Text5.Text() + " content=" + quote + number_text_of(Text1)
        + ";URL=" + Text2.Text() + quote + ">";
    auto& view = form<Form1>().DHTMLEdit1;
    // The dialog stays open after Build, so each further click appends another tag.
    view.set_DocumentHTML(view.DocumentHTML() + tag);
}

// Cancel
void Form6::Command2_Click()
{
    unload();
}

// Browse: a cancel leaves the dialog's file name as it was, which is what the
// box then takes.
void Form6::Command3_Click()
{
    cdd.set_Filter("All Files|*.*");
    cdd.show_open();
    Text2.set_Text(cdd.FileName());
}

void Form6::Slider1_Scroll()
{
    // Only scrolling updates the box. Typing in Text1 does not move the slider.
    Text1.set_Text(std::to_string(Slider1.Value()));
}

} // namespace editor
