/*
 * Builds the media dialog, which turns its path, size and option boxes into one EMBED tag appended
 * to the main window's page. Browse fills the path box from the common dialog. The
 * background-music box swaps the size boxes between 0 by 0 and the design defaults 240 by 320.
 * Build writes the tag and refreshes the main window's code view. Build does not unload the
 * dialog; Cancel does, and every unload enables the main window again.
 */
#include "editor/dialogs/Form14.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/FixedDialog.h"

#include <string>

namespace editor {

namespace {

// "True" for a ticked (or greyed) box, "False" for a cleared one.
std::string truth_word(const CheckBox& box)
{
    return box.Value() != 0 ? "True" : "False";
}

} // namespace

Form14::Form14()
    : Form("Form14")
{
    on(Unload, &Form14::Form_Unload);
    on(Command1.Click, &Form14::Command1_Click);
    on(Command2.Click, &Form14::Command2_Click);
    on(Command3.Click, &Form14::Command3_Click);
    on(Check3.Click, &Form14::Check3_Click);
}

void Form14::design()
{
    design_fixed_dialog(*this, { " Add Video or audio", 5625, 4410 });

    Frame1.move(120, 60, 5295, 855);
    Frame1.set_Caption("Path");
    Label1.move(120, 360, 615, 255);
    Label1.set_Caption("Path -");
    Text1.move(720, 300, 3255, 315);
    Text1.set_Text("C:\\WINDOWS\\clock.avi");
    Text1.set_ToolTipText("File Path");
    Command3.move(4080, 300, 1095, 315);
    Command3.set_Caption("Browse");
    Command3.set_ToolTipText("Browse for file...");

    Frame2.move(120, 1020, 2535, 1335);
    Frame2.set_Caption("Plug-in Size");
    Label2.move(120, 360, 855, 255);
    Label2.set_Caption("Height :");
    Text2.move(1080, 300, 1215, 315);
    Text2.set_Text("240");
    Text2.set_ToolTipText("Plug-in Height Param");
    Label3.move(120, 780, 855, 255);
    Label3.set_Caption("Width :");
    Text3.move(1080, 720, 1215, 315);
    Text3.set_Text("320");
    Text3.set_ToolTipText("Plug-in Width Param");

    Frame3.move(2760, 1020, 2655, 1335);
    Frame3.set_Caption("Options");
    Check2.move(120, 300, 2295, 255);
    Check2.set_Caption("Loop");
    Check2.set_ToolTipText("Loop Param");
    Check1.move(120, 600, 2295, 255);
    Check1.set_Caption("Auto Start");
    Check1.set_ToolTipText("Start automatic Param");
    Check3.move(120, 900, 2295, 255);
    Check3.set_Caption("Background Music");
    Check3.set_ToolTipText("Use as Background Music");

    Command1.move(2880, 3360, 1215, 375);
    Command1.set_Caption("Build");
    Command1.set_ToolTipText("Build");
    Command2.move(4200, 3360, 1215, 375);
    Command2.set_Caption("Cancel");
    Command2.set_ToolTipText("Cancel");
    // Command1_Click wraps the path in this box's text, so the SRC value is quoted while Height,
    // Width, Loop and Autostart are not.
    Text4.set_Visible(false);
    Text4.set_Text("\"");
}

void Form14::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// Build: the "Auto Start" box gives the Loop attribute and the "Loop" box the
// Autostart attribute.
void Form14::Command1_Click()
{
    // With the design defaults and both option boxes cleared, the appended text is <EMBED
    // SRC="C:\WINDOWS\clock.avi" Height=240 Width=320 Loop=False Autostart=False>.
    const std::string& quote = Text4.Text();
    Form1& main = form<Form1>();
    main.append_html("<EMBED SRC=" + quote + Text1.Text() + quote + " Height=" + Text2.Text() + " Width=" + Text3.Text()
        + " Loop=" + truth_word(Check1) + " Autostart=" + truth_word(Check2) + ">");
    // Runs after the append, so the refreshed code view holds the new tag.
    main.refresh_code_view();
}

// Cancel
void Form14::Command2_Click()
{
    unload();
}

// Browse: a cancel leaves the dialog's file name as it was, which is what the
// box then takes.
void Form14::Command3_Click()
{
    c.set_DialogTitle("Insert Media (Video or Audio)");
    c.set_Filter("Readable Audio |*.avi;*.wmv;*.mp3;*.wma;*.Dat;*.3gp;*.mp4;*.wav;*.Mpg;*.Mpeg;*.swf|Readable Video "
                 "|*.avi;*.wmv;*.Dat;*.3gp;*.mp4;*.Mpg;*.Mpeg;*.swf");
    c.show_open();
    Text1.set_Text(c.FileName());
}

// Background music plays without a visible player.
void Form14::Check3_Click()
{
    // A greyed box (value 2) matches neither branch and leaves both size boxes as they are; a
    // cleared one puts back the design defaults, not what was typed before.
    if (Check3.Value() == 1) {
        Text2.set_Text("0");
        Text3.set_Text("0");
    } else if (Check3.Value() == 0) {
        Text2.set_Text("240");
        Text3.set_Text("320");
    }
}

} // namespace editor
