/*
 * Builds the text layer dialog and its handlers. On load the font list is filled from the main
 * window, and a pick in it restyles the sample label. The size slider's value is copied into the
 * size box, and the embedded colour mixer writes its colour into the colour box. Build reads font,
 * size box, colour box and text box as they stand, appends one Font-wrapped DIV to the main
 * window's page and refreshes the code view. Build does not unload the dialog; Cancel does, and
 * the unload enables the main window again.
 */
#include "editor/dialogs/Form15.h"

#include "editor/dialogs/FontSample.h"
#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"

namespace editor {

// The mixer gets the names of its controls, their layout, and Text1 as the box its colour goes
// into; no start_value is passed here, unlike the scrolling text dialog's background mixer.
Form15::Form15()
    : Form("Form15")
    , Mixer(this,
          { .frame = "Frame4",
              .red = "Slider4",
              .green = "Slider2",
              .blue = "Slider3",
              .red_caption = "Label13",
              .green_caption = "Label12",
              .blue_caption = "Label11",
              .sample_frame = "Frame5",
              .sample_label = "Label5",
              .swatch = "Label10",
              .red_percent = "Label8",
              .green_percent = "Label6",
              .blue_percent = "Label9",
              .timer = "Timer2" },
          { .caption = "Color mixer",
              .frame_left = 4680,
              .frame_top = 120,
              .frame_width = 3615,
              .sample_left = 4680,
              .sample_top = 1680,
              .sample_width = 3615,
              .slider_width = 3255,
              .swatch_width = 735 },
          &Text1)
{
    on(Load, &Form15::Form_Load);
    on(Unload, &Form15::Form_Unload);
    on(Combo1.Click, &Form15::Combo1_Click);
    on(Slider1.Scroll, &Form15::Slider1_Scroll);
    on(Command1.Click, &Form15::Command1_Click);
    on(Command2.Click, &Form15::Command2_Click);
}

void Form15::design()
{
    design_fixed_dialog(*this, { " Text Layer", 8400, 4080 });

    Frame1.move(120, 120, 4455, 1575);
    Frame1.set_Caption("Appearance");
    Label1.move(120, 300, 615, 255);
    Label1.set_Caption("Font :");
    Combo1.move(840, 270, 3495, 315);
    Combo1.set_Text("Times New Roman");
    Combo1.set_ToolTipText("Font Name");
    Label2.move(120, 750, 615, 255);
    Label2.set_Caption("Size :");
    Slider1.move(840, 660, 2775, 495);
    // Sizes run 1 to 7; Text3 starts at "1" to match the slider's start value, and Slider1_Scroll
    // keeps it in step after that.
    Slider1.set_Min(1);
    Slider1.set_Max(7);
    Slider1.set_Value(1);
    Slider1.set_ToolTipText("Font Size");
    Text3.move(3720, 720, 615, 285);
    Text3.set_Text("1");
    Label3.move(120, 1200, 615, 255);
    Label3.set_Caption("Color :");
    Text1.move(840, 1170, 1215, 285);
    Text1.set_Text("#000000");

    Frame2.move(120, 1800, 4455, 735);
    Frame2.set_Caption("Sample Font");
    Label4.move(120, 240, 4215, 375);
    // The sample starts in the combo box's starting font, Times New Roman.
    design_font_sample(Label4);

    Frame3.move(120, 2640, 4455, 735);
    Frame3.set_Caption("Text");
    Text4.move(120, 300, 4215, 285);
    Text4.set_Text("Your Text Enter Here");
    Text4.set_ToolTipText("Text Content");

    Command1.move(5760, 3240, 1215, 315);
    Command1.set_Caption("&Build");
    Command1.set_ToolTipText("Build");
    Command2.move(7080, 3240, 1215, 315);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
    Text2.set_Visible(false);
    Text2.set_Text("\"");
    Text6.set_Visible(false);
    Text6.set_Text("\"");

    Mixer.design();
}

void Form15::Form_Load()
{
    copy_font_list(Combo1);
}

void Form15::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

void Form15::Combo1_Click()
{
    skip([&] { show_font_sample(Label4, Combo1); });
}

void Form15::Slider1_Scroll()
{
    skip([&] { Text3.set_Text(std::to_string(Slider1.Value())); });
}

// The layer always stands at 326 by 63 pixels, stacking level 100; the size is
// the box's text as it stands.
void Form15::Command1_Click()
{
    Form1& main = form<Form1>();
    const std::string& quote = Text2.Text();
    skip([&] {
        // With the defaults the tag opens <Font face="Times New Roman" Font Size=1 Font
        // color="#000000">, then comes the DIV holding Text4's text, the closing tags and an empty
        // paragraph.
        main.append_html("<Font face=" + quote + Combo1.Text() + quote + " Font Size=" + Text3.Text()
            + " Font color=" + quote + Text1.Text() + quote + ">" + "<DIV style=" + Text6.Text()
            + "Z-INDEX: 100; LEFT: 326px; POSITION: absolute; TOP: 63px" + Text6.Text()
            + "align=center 15px TOP: absolute; POSITION: 10px; LEFT: 100;>" + Text4.Text()
            + "</DIV></Font><p>&nbsp;</p>");
    });
    // A separate step after the append, so the code view is refreshed with the appended layer
    // already in place.
    skip([&] { main.refresh_code_view(); });
}

void Form15::Command2_Click()
{
    unload();
}

} // namespace editor
