/*
 * Builds the scrolling text dialog and its handlers. Two colour mixers write the text colour into
 * Text1 and the background colour into Text9. The font list is filled on load and restyles the
 * sample when picked, and the size slider is copied into the size box. The four direction buttons
 * copy their captions into the locked direction box, and Always Loop switches the loop box between
 * the word always and an editable count. Build reads every box as it stands, appends one Marquee
 * holding a Font-wrapped DIV to the main window's page and refreshes the code view; Cancel
 * unloads, and the unload enables the main window again.
 */
#include "editor/dialogs/Form16.h"

#include "editor/dialogs/BoxNumberText.h"
#include "editor/dialogs/FontSample.h"
#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"

namespace editor {

// The two mixers get separate control names, so both sets sit on one form side by side. Only the
// background mixer is given start_value 255; its box Text9 starts at #FFFFFF, while the text
// mixer's Text1 starts at #000000.
Form16::Form16()
    : Form("Form16")
    , TextMixer(this,
          { .frame = "Frame5",
              .red = "Slider4",
              .green = "Slider2",
              .blue = "Slider3",
              .red_caption = "Label13",
              .green_caption = "Label12",
              .blue_caption = "Label11",
              .sample_frame = "Frame6",
              .sample_label = "Label9",
              .swatch = "Label10",
              .red_percent = "Label8",
              .green_percent = "Label6",
              .blue_percent = "Label14",
              .timer = "Timer2" },
          { .caption = "Color mixer : Text",
              .frame_left = 120,
              .frame_top = 3720,
              .frame_width = 2535,
              .sample_left = 2760,
              .sample_top = 3720,
              .sample_width = 1935,
              .slider_width = 2055,
              .swatch_width = 615 },
          &Text1)
    , BackgroundMixer(this,
          { .frame = "Frame7",
              .red = "Slider6",
              .green = "Slider5",
              .blue = "Slider7",
              .red_caption = "Label25",
              .green_caption = "Label24",
              .blue_caption = "Label23",
              .sample_frame = "Frame8",
              .sample_label = "Label19",
              .swatch = "Label22",
              .red_percent = "Label21",
              .green_percent = "Label20",
              .blue_percent = "Label18",
              .timer = "Timer1" },
          { .caption = "Color mixer : Background",
              .frame_left = 4800,
              .frame_top = 120,
              .frame_width = 2415,
              .sample_left = 7320,
              .sample_top = 120,
              .sample_width = 2055,
              .slider_width = 1935,
              .swatch_width = 615,
              .start_value = 255 },
          &Text9)
{
    on(Load, &Form16::Form_Load);
    on(Unload, &Form16::Form_Unload);
    on(Combo1.Click, &Form16::Combo1_Click);
    on(Slider1.Scroll, &Form16::Slider1_Scroll);
    on(Command1.Click, &Form16::Command1_Click);
    on(Command2.Click, &Form16::Command2_Click);
    on(Command3.Click, &Form16::Command3_Click);
    on(Command4.Click, &Form16::Command4_Click);
    on(Command5.Click, &Form16::Command5_Click);
    on(Command6.Click, &Form16::Command6_Click);
    on(Check1.Click, &Form16::Check1_Click);
}

void Form16::design()
{
    design_fixed_dialog(*this, { " Scrolling Text", 9465, 5760 });

    Frame1.move(120, 120, 4575, 1815);
    Frame1.set_Caption("Appearance");
    Label1.move(120, 300, 975, 255);
    Label1.set_Caption("Font :");
    Combo1.move(1200, 270, 3255, 315);
    Combo1.set_Text("Times New Roman");
    Combo1.set_ToolTipText("Font Name");
    Label2.move(120, 750, 975, 255);
    Label2.set_Caption("Size :");
    Slider1.move(1200, 660, 2535, 495);
    Slider1.set_Min(1);
    Slider1.set_Max(7);
    // The size box starts at "4" to match the slider's start value. Slider1_Scroll keeps it in
    // step after that, but a typed size stays until the slider next moves.
    Slider1.set_Value(4);
    Slider1.set_ToolTipText("Font Size");
    Text3.move(3840, 720, 615, 285);
    Text3.set_Text("4");
    Label3.move(120, 1230, 975, 255);
    Label3.set_Caption("Color :");
    Text1.move(1200, 1200, 1095, 285);
    Text1.set_Text("#000000");
    Label5.move(2400, 1230, 975, 255);
    Label5.set_Caption("Backcolor :");
    Text9.move(3360, 1200, 1095, 285);
    Text9.set_Text("#FFFFFF");

    Frame2.move(120, 2040, 4575, 735);
    Frame2.set_Caption("Sample Font");
    Label4.move(120, 240, 4335, 375);
    design_font_sample(Label4);

    Frame3.move(120, 2880, 4575, 735);
    Frame3.set_Caption("Text");
    Text4.move(120, 300, 4335, 285);
    Text4.set_Text("Your Text Enter Here");
    Text4.set_ToolTipText("Text Content");

    Frame4.move(4800, 1680, 4575, 2775);
    Frame4.set_Caption("Options");
    Label7.move(120, 330, 975, 255);
    Label7.set_Caption("Direction:");
    Text5.move(1200, 300, 1095, 285);
    Text5.set_Text("Left");
    // Locked so the direction can only come from the four buttons, which keeps the Direction
    // attribute to Up, Down, Right or Left.
    Text5.set_Locked(true);
    struct Direction {
        CommandButton& button;
        int left;
        const char* caption;
    };
    // Binding by value copies each Direction, but its button member is a reference, so the moves
    // and captions reach the form's real buttons.
    for (auto [button, left, caption] : { Direction { Command3, 2400, "Up" }, Direction { Command4, 2940, "Down" },
             Direction { Command5, 3480, "Right" }, Direction { Command6, 4020, "Left" } }) {
        button.move(left, 300, 495, 285);
        button.set_Caption(caption);
        button.set_ToolTipText(std::string("Direction ") + caption);
    }
    Label15.move(120, 810, 975, 255);
    Label15.set_Caption("Delay :");
    Text6.move(1200, 780, 1095, 285);
    Text6.set_Text("75");
    Text6.set_ToolTipText("Delay");
    Label16.move(2400, 810, 1200, 255);
    Label16.set_Caption("Scroll speed :");
    Text7.move(3600, 780, 855, 285);
    Text7.set_Text("5");
    Text7.set_ToolTipText("Scroll Speed");
    Label17.move(120, 1290, 975, 255);
    Label17.set_Caption("Loop :");
    Text8.move(1200, 1260, 1095, 285);
    Text8.set_Text("always");
    // The loop box starts disabled and holding always because Check1 starts ticked; this is the
    // same state Check1_Click gives a ticked box.
    Text8.set_Enabled(false);
    Text8.set_ToolTipText("Loop");
    Check1.move(2400, 1290, 1695, 255);
    Check1.set_Caption("Always Loop");
    Check1.set_Value(1);
    Check1.set_ToolTipText("Always Loop");
    Label26.move(120, 1770, 1095, 255);
    Label26.set_Caption("Scroll Style :");
    Combo2.move(1200, 1740, 1695, 315);
    // With the drop-down list style the box takes no typed text, so a pick is limited to scroll,
    // alternate or slide.
    Combo2.set_Style(ComboStyle::dropdown_list);
    for (const char* style : { "scroll", "alternate", "slide" })
        Combo2.add_item(style);
    Combo2.set_ToolTipText("Scrolling Style");

    Label27.move(4800, 4560, 4575, 195);
    Label27.set_Caption("*Some Browsers does not suppot scroll styles.");
    // 0x808080 has equal red, green and blue parts of 128, a grey.
    Label27.set_ForeColor(0x808080);
    TextFont tahoma;
    tahoma.Name = "Tahoma";
    tahoma.Size = 6.75;
    Label27.set_Font(tahoma);
    Command1.move(6840, 4860, 1215, 375);
    Command1.set_Caption("&Build");
    Command1.set_ToolTipText("Build");
    Command2.move(8160, 4860, 1215, 375);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
    Text2.set_Visible(false);
    Text2.set_Text("\"");

    TextMixer.design();
    BackgroundMixer.design();
}

void Form16::Form_Load()
{
    copy_font_list(Combo1);
    // Sets the starting behaviour at load, after design has added the three styles to the list.
    skip([&] { Combo2.set_Text("scroll"); });
}

void Form16::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

void Form16::Combo1_Click()
{
    skip([&] { show_font_sample(Label4, Combo1); });
}

void Form16::Slider1_Scroll()
{
    skip([&] { Text3.set_Text(std::to_string(Slider1.Value())); });
}

// Only the exact word always leaves the loop attribute out; any other loop text
// goes in as its number text.
void Form16::Command1_Click()
{
    Form1& main = form<Form1>();
    const std::string& quote = Text2.Text();
    skip([&] {
        // With Check1 cleared and the loop box at 5, loop becomes " loop=" followed by the number
        // text of Text8 and lands right after the Bgcolor value. With Check1 ticked, loop is empty
        // and the marquee gets no loop attribute.
        std::string loop = Text8.Text() == "always" ? "" : " loop=" + number_text_of(Text8);
        // Bgcolor and scrollamount go in unquoted, straight from Text9 and Text7; the direction
        // and the font name are wrapped in Text2's double quote.
        main.append_html("<Marquee scrollamount=" + Text7.Text() + " Bgcolor=" + Text9.Text() + loop + " Direction="
            + quote + Text5.Text() + quote + "Scrolldelay=" + number_text_of(Text6) + " behavior=" + Combo2.Text()
            + "><Font face=" + quote + Combo1.Text() + quote + " Size=" + Text3.Text() + " color=" + quote
            + Text1.Text() + quote + "><DIV style=Z-INDEX: 100; LEFT: 10px; POSITION: absolute; TOP: 15px align=center>"
            + Text4.Text() + "</DIV></Font></Marquee><p>&nbsp;</p>");
    });
    // Runs after the append, so the refreshed code view includes the new marquee.
    skip([&] { main.refresh_code_view(); });
}

void Form16::Command2_Click()
{
    unload();
}

// The four direction handlers work alike: the box takes the button's caption, so changing a
// caption in design changes the direction written.
void Form16::Command3_Click()
{
    Text5.set_Text(Command3.Caption());
}

void Form16::Command4_Click()
{
    Text5.set_Text(Command4.Caption());
}

void Form16::Command5_Click()
{
    Text5.set_Text(Command5.Caption());
}

void Form16::Command6_Click()
{
    Text5.set_Text(Command6.Caption());
}

// "Always Loop": the loop box holds the word always and cannot be typed into;
// cleared, it holds 5.
void Form16::Check1_Click()
{
    // Any value but 1, including a greyed 2, takes the cleared branch. Clearing always resets the
    // count to 5 rather than keeping a typed one.
    if (Check1.Value() == 1) {
        Text8.set_Text("always");
        Text8.set_Enabled(false);
    } else {
        Text8.set_Text("5");
        Text8.set_Enabled(true);
    }
}

} // namespace editor
