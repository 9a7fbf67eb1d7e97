/*
 * Declares a single window holding one control of every kind. It binds no handlers, and its
 * constructor only names the form. All work is in design(), which gives each control a caption or
 * content and a position and size on the form or inside its container. Picture paths lie under
 * C:\Calyra, the folder QtFixture creates in its run-time root.
 */
#pragma once

// A window with one control of every kind, placed and sized as a real window
// would be, for the geometry checks and the screenshots.

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/CoolBar.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

namespace forms_qt_test {

using namespace platform::forms;

// No on() bindings: clicks and timer ticks on this window run no handler.
class GalleryWindow : public Form {
public:
    GalleryWindow()
        : Form("Gallery")
    {
    }

    Menu mnuFile { this, "mnuFile" };
    Menu mnuNew { this, "mnuNew", &mnuFile };
    Menu mnuSep { this, "mnuSep", &mnuFile };
    Menu mnuExit { this, "mnuExit", &mnuFile };
    Menu mnuView { this, "mnuView" };
    Menu mnuTags { this, "mnuTags", &mnuView };
    Menu mnuZoom { this, "mnuZoom", &mnuView };
    Menu mnuZoomIn { this, "mnuZoomIn", &mnuZoom };

    CoolBar CoolBar1 { this, "CoolBar1" };
    // Unlike MainWindow, Picture3 names CoolBar1 as its container and is also added as its band.
    PictureBox Picture3 { this, "Picture3", &CoolBar1 };
    CommandButton Command8 { this, "Command8", &Picture3 };
    CommandButton Command9 { this, "Command9", &Picture3 };
    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    CheckBox Check1 { this, "Check1", &Frame1 };
    Label Label2 { this, "Label2" };
    ComboBox Combo1 { this, "Combo1" };
    ComboBox Combo2 { this, "Combo2" };
    ListBox List1 { this, "List1" };
    Slider Slider1 { this, "Slider1" };
    DriveListBox Drive1 { this, "Drive1" };
    DirListBox Dir1 { this, "Dir1" };
    PictureBox Picture1 { this, "Picture1" };
    Image Image1 { this, "Image1", &Picture1 };
    TextBox Text4 { this, "Text4" };
    CommandButton cmdOK { this, "cmdOK" };
    Timer Timer1 { this, "Timer1" };
    CommonDialog c { this, "c" };

private:
    // Every visible control gets an explicit move(), so the geometry checks see fixed positions
    // and sizes.
    void design() override
    {
        set_Caption("Every Control");
        set_BorderStyle(Border::fixed_single);
        set_MaxButton(false);
        set_StartUpPosition(StartPosition::center_screen);
        move(0, 0, 9600, 6900);
        set_BackColor(rgb(240, 242, 244));

        mnuFile.set_Caption("File");
        mnuNew.set_Caption("New");
        mnuNew.set_Shortcut("Ctrl+N");
        mnuSep.set_Caption("-");
        mnuExit.set_Caption("Exit");
        mnuView.set_Caption("View");
        mnuTags.set_Caption("Show tags");
        mnuTags.set_Checked(true);
        mnuZoom.set_Caption("Zoom");
        mnuZoomIn.set_Caption("In");
        mnuZoomIn.set_Shortcut("F6");

        CoolBar1.move(120, 120, 9200, 660);
        // The band is 9000 wide inside a CoolBar 9200 wide.
        CoolBar1.add_band({ &Picture3, 9000, false, 600 });
        Picture3.set_BorderStyle(0);
        Picture3.move(165, 30, 8900, 600);
        Command8.move(0, 40, 495, 495);
        Command8.set_ToolTipText("Open Document");
        Command8.set_Style(1);
        // The path falls under C:\Calyra, which QtFixture creates in its fresh root.
        Command8.set_Picture("C:\\Calyra\\open.png");
        Command9.move(480, 40, 495, 495);
        Command9.set_Caption("S");
        Command9.set_ToolTipText("Save");

        Frame1.set_Caption("Fields");
        Frame1.move(120, 900, 4200, 1800);
        TextFont tahoma;
        tahoma.Name = "DejaVu Sans";
        tahoma.Size = 9;
        // The "&" marks the access letter of the caption, as in Check1's "&Bold" and cmdOK's
        // "&OK".
        Label1.set_Caption("&Name :");
        Label1.set_Font(tahoma);
        Label1.move(120, 360, 900, 255);
        Text1.set_Text("Brenix");
        Text1.move(1080, 330, 2900, 315);
        Text1.set_Font(tahoma);
        Check1.set_Caption("&Bold");
        Check1.set_Value(1);
        Check1.move(120, 900, 1800, 315);

        Label2.set_Caption("Loading...");
        // AutoSize is on and move() below gives a size of 0 by 0, so the label's size comes from
        // its text and font.
        Label2.set_AutoSize(true);
        Label2.set_ForeColor(rgb(0x40, 0x40, 0x40));
        TextFont bold;
        bold.Name = "DejaVu Sans";
        bold.Size = 9.75;
        bold.Bold = true;
        Label2.set_Font(bold);
        Label2.set_BackStyle(0);
        Label2.move(120, 2820, 0, 0);

        Combo1.set_Style(ComboStyle::dropdown_list);
        Combo1.add_item("scroll");
        Combo1.add_item("alternate");
        // Selects "scroll", so the dropdown list shows a value rather than an empty field.
        Combo1.set_ListIndex(0);
        Combo1.move(4560, 900, 1800, 330);
        Combo2.set_Text("Times New Roman");
        Combo2.move(6480, 900, 2900, 330);
        List1.add_item("<a>");
        List1.add_item("<b>");
        List1.add_item("<i>");
        // Selects "<b>", the second item.
        List1.set_ListIndex(1);
        List1.move(4560, 1380, 1800, 1320);
        Slider1.set_Max(255);
        // Value 128 lies within 0 to 255, with a tick mark every 16 steps.
        Slider1.set_Value(128);
        Slider1.set_TickFrequency(16);
        Slider1.move(6480, 1380, 2900, 500);
        Drive1.move(6480, 2000, 2900, 330);
        Dir1.move(6480, 2460, 2900, 1500);
        Picture1.move(120, 3300, 1500, 1200);
        Picture1.set_BackColor(white);
        Image1.set_Picture("C:\\Calyra\\logo.png");
        Image1.move(60, 60, 960, 960);
        Text4.set_MultiLine(true);
        Text4.set_ScrollBars(2);
        // The lines are joined with "\r\n" for the multiline box with its scroll bars.
        Text4.set_Text("<html>\r\n<body>\r\n<p>Hello</p>\r\n</body>\r\n</html>");
        Text4.move(1800, 3300, 4560, 1800);
        cmdOK.set_Caption("&OK");
        cmdOK.move(7920, 5160, 1335, 420);
        // The timer runs but has no handler bound.
        Timer1.set_Interval(500);
    }
};

} // namespace forms_qt_test
