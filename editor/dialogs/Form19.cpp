/*
 * Runs the Insert Table dialog. Boxes and a slider give the border size, padding, spacing, height
 * and width, and two colour mixers feed the border colour box Text1 and the background box Text6.
 * Build appends one table tag built from those boxes to the main window's page. Three check boxes
 * switch between the mixed background, a copy of the border colour and a picture path, by stopping
 * or restarting the mixers' timers and by enabling the picture controls. Build reads only the
 * boxes, so whatever was last written there goes into the table.
 */
#include "editor/dialogs/Form19.h"

#include "editor/dialogs/BoxNumberText.h"
#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"

namespace editor {

// The mixers are built in the initializer list with pointers to Text1 and Text6. Those boxes are
// declared earlier in the class, so they exist when the mixers take their addresses. The border
// mixer shows no slider tool tips, and the background mixer starts its sliders at 255.
Form19::Form19()
    : Form("Form19")
    , BorderMixer(this,
          { .frame = "Frame3",
              .red = "Slider4",
              .green = "Slider2",
              .blue = "Slider3",
              .red_caption = "Label13",
              .green_caption = "Label12",
              .blue_caption = "Label11",
              .sample_frame = "Frame4",
              .sample_label = "Label9",
              .swatch = "Label10",
              .red_percent = "Label8",
              .green_percent = "Label6",
              .blue_percent = "Label14",
              .timer = "Timer2" },
          { .caption = "Color mixer : Border",
              .frame_left = 120,
              .frame_top = 2760,
              .frame_width = 2775,
              .sample_left = 3000,
              .sample_top = 2760,
              .sample_width = 2055,
              .slider_width = 2295,
              .swatch_width = 615,
              .slider_tooltips = false },
          &Text1)
    , BackgroundMixer(this,
          { .frame = "Frame6",
              .red = "Slider6",
              .green = "Slider5",
              .blue = "Slider7",
              .red_caption = "Label16",
              .green_caption = "Label15",
              .blue_caption = "Label7",
              .sample_frame = "Frame7",
              .sample_label = "Label18",
              .swatch = "Label21",
              .red_percent = "Label20",
              .green_percent = "Label19",
              .blue_percent = "Label17",
              .timer = "Timer1" },
          { .caption = "Color mixer : Background",
              .frame_left = 5160,
              .frame_top = 1560,
              .frame_width = 2775,
              .sample_left = 8040,
              .sample_top = 1560,
              .sample_width = 1935,
              .slider_width = 2175,
              .swatch_width = 615,
              .start_value = 255 },
          &Text6)
{
    on(Unload, &Form19::Form_Unload);
    on(Command1.Click, &Form19::Command1_Click);
    on(Command2.Click, &Form19::Command2_Click);
    on(Command3.Click, &Form19::Command3_Click);
    on(Slider1.Scroll, &Form19::Slider1_Scroll);
    on(Check1.Click, &Form19::Check1_Click);
    on(Check2.Click, &Form19::Check2_Click);
    on(Check3.Click, &Form19::Check3_Click);
}

void Form19::design()
{
    design_fixed_dialog(*this, { "Insert Table", 10080, 4800 });

    Frame1.move(120, 120, 4935, 1335);
    Frame1.set_Caption("Border");
    Label1.move(120, 330, 1095, 255);
    Label1.set_Caption("Hex Value :");
    Text1.move(1200, 300, 1095, 285);
    Text1.set_Text("#000000");
    Label2.move(120, 810, 1575, 255);
    Label2.set_Caption("Table border size :");
    Slider1.move(1680, 720, 2415, 495);
    // Only the maximum is set: the border slider tops out at 10 and ticks every 1. Text2 starts at
    // 1 and changes only by a scroll or by typing.
    Slider1.set_Max(10);
    Slider1.set_TickFrequency(1);
    Slider1.set_ToolTipText("Table Border Size");
    Text2.move(4200, 780, 615, 285);
    Text2.set_Text("1");
    Text2.set_ToolTipText("Table Border Size");

    Frame2.move(5160, 120, 4815, 1335);
    Frame2.set_Caption("Options");
    Label3.move(120, 330, 1200, 255);
    Label3.set_Caption("Cell padding :");
    Text3.move(1320, 300, 735, 285);
    Text3.set_Text("5");
    Text3.set_ToolTipText("Cell Padding");
    Label4.move(120, 810, 1200, 255);
    Label4.set_Caption("Cell spacing :");
    Text4.move(1320, 780, 735, 285);
    Text4.set_Text("5");
    Text4.set_ToolTipText("Cell Spacing");
    Label5.move(2400, 330, 735, 255);
    Label5.set_Caption("Height :");
    Text7.move(3240, 300, 1335, 285);
    Text7.set_Text("25%");
    Text7.set_ToolTipText("Table Height");
    Label22.move(2400, 810, 735, 255);
    Label22.set_Caption("Width :");
    Text8.move(3240, 780, 1335, 285);
    Text8.set_Text("50%");
    Text8.set_ToolTipText("Table Width");

    Frame5.move(120, 1560, 4935, 1095);
    Frame5.set_Caption("Table Backcolor");
    Check2.move(120, 240, 1935, 255);
    Check2.set_Caption("Use Border Color");
    Check2.set_ToolTipText("Use Border Color");
    Check1.move(120, 510, 1935, 255);
    Check1.set_Caption("3D mode");
    Check1.set_ToolTipText("Toggle 3D Mode");
    Check3.move(120, 780, 1935, 255);
    Check3.set_Caption("Use Image");
    Check3.set_ToolTipText("Use Image as Table Background");
    Label23.move(2520, 1830, 1080, 255);
    Label23.set_Caption("Hex Value :");
    Text6.move(3600, 1800, 1215, 285);
    Text6.set_Text("#FFFFFF");

    Frame8.move(5160, 3120, 3495, 1095);
    Frame8.set_Caption("Use Background Image");
    Text9.move(120, 300, 3255, 285);
    // The picture path box and Browse stay disabled until Use Image is ticked.
    Text9.set_Enabled(false);
    Text9.set_ToolTipText("Image Path");
    Command3.move(2160, 660, 1215, 315);
    Command3.set_Caption("Browse");
    Command3.set_Enabled(false);
    Command3.set_ToolTipText("Browse for file...");
    c.set_DialogTitle("Background Image");
    c.set_Filter("Readable Pictures|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf;|All files|*.*");
    // A cancel is an error, so that it cannot empty the picture box.
    c.set_CancelError(true);

    Command1.move(8760, 3240, 1215, 375);
    Command1.set_Caption("&Build");
    Command1.set_ToolTipText("Build");
    Command2.move(8760, 3720, 1215, 375);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
    // Build wraps the border colour and the picture path in this character, and the other values
    // go in unquoted.
    Text5.set_Visible(false);
    Text5.set_Text("\"");

    BorderMixer.design();
    BackgroundMixer.design();
}

void Form19::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// The background is the unquoted colour, or the quoted picture path with
// "Use Image"; the row and the table stay open, the page's engine closes them.
void Form19::Command1_Click()
{
    Form1& main = form<Form1>();
    const std::string& quote = Text5.Text();
    // The whole tag is built and appended in one skip, so a failure while reading the boxes drops
    // the table entirely, while the refresh below still runs.
    skip([&] {
        // Example: with the boxes at their starting text and Use Image unticked, background is
        // BGColor=#FFFFFF and the tag holds BorderColor="#000000" ... height=25% width=50%, then
        // the cells. With Use Image ticked and a path P, background is Background="P".
        std::string background
            = Check3.Value() == 0 ? " BGColor=" + Text6.Text() : " Background=" + quote + Text9.Text() + quote;
        main.append_html("<table border =" + number_text_of(Text2) + " BorderColor=" + quote + Text1.Text() + quote
            + " Cellpadding=" + number_text_of(Text3) + " Cellspacing=" + number_text_of(Text4) + background
            + " height=" + Text7.Text() + " width=" + Text8.Text() + ">" + "<TD>Table Data</TD><TD>Table Data<TD>");
    });
    skip([&] { main.refresh_code_view(); });
}

void Form19::Command2_Click()
{
    unload();
}

// The box takes the chosen picture; a cancel leaves it as it was.
void Form19::Command3_Click()
{
    skip([&] {
        // With CancelError set, a cancel makes show_open fail. Because both steps share one skip,
        // the assignment to Text9 is passed over.
        c.show_open();
        Text9.set_Text(c.FileName());
    });
}

void Form19::Slider1_Scroll()
{
    // Build reads Text2 through number_text_of, so a value typed into the box counts as well as
    // one set here.
    Text2.set_Text(std::to_string(Slider1.Value()));
}

// "3D mode": no border colour while ticked.
void Form19::Check1_Click()
{
    // Stopping Timer2 keeps the border mixer from rewriting Text1, so Build writes BorderColor
    // with an empty value. Unticking restarts the timer, which lets the mixer write the box again.
    if (Check1.Value() == 1) {
        Timer2.set_Enabled(false);
        Text1.set_Text("");
    } else {
        Timer2.set_Enabled(true);
    }
}

// "Use Border Color": the border colour of this moment, once.
void Form19::Check2_Click()
{
    // Timer1 is stopped so that the background mixer cannot overwrite the copied colour. If 3D
    // mode is also ticked, Text1 is empty, so the copy is empty too.
    if (Check2.Value() == 1) {
        Timer1.set_Enabled(false);
        Text6.set_Text(Text1.Text());
    } else {
        Timer1.set_Enabled(true);
    }
}

void Form19::Check3_Click()
{
    // Use Image writes the text Image into Text6 and locks that box, moving input to the path box
    // and Browse. Unticking does not restore Text6's text; the restarted Timer1 rewrites it.
    // Timer1 is shared with Use Border Color, so unticking either box restarts it whatever the
    // other's state.
    if (Check3.Value() == 1) {
        Timer1.set_Enabled(false);
        Text6.set_Text("Image");
        Text6.set_Enabled(false);
        Text9.set_Enabled(true);
        Command3.set_Enabled(true);
    } else {
        Timer1.set_Enabled(true);
        Text9.set_Enabled(false);
        Command3.set_Enabled(false);
        Text6.set_Enabled(true);
    }
}

} // namespace editor
