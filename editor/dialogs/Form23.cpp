/*
 * Runs the ruler dialog. A colour mixer writes the line colour into Text1, a slider from 1 to 100
 * mirrors the size into Text3, Text2 holds the width, and Build appends one HR tag built from
 * those boxes to the main window's page. Build reads only the boxes, so typed values count as much
 * as slider or mixer ones. Cancel, or any close, re-enables the main window.
 */
#include "editor/dialogs/Form23.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

namespace editor {

// The mixer is given Text1 as the box it writes the line colour into.
Form23::Form23()
    : Form("Form23")
    , Mixer(this,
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
          { .caption = "Color mixer",
              .frame_left = 120,
              .frame_top = 2760,
              .frame_width = 2775,
              .sample_left = 3000,
              .sample_top = 2760,
              .sample_width = 1935,
              .slider_width = 2415,
              .swatch_width = 615 },
          &Text1)
{
    on(Unload, &Form23::Form_Unload);
    on(Command1.Click, &Form23::Command1_Click);
    on(Command2.Click, &Form23::Command2_Click);
    on(Slider1.Scroll, &Form23::Slider1_Scroll);
}

void Form23::design()
{
    design_fixed_dialog(*this, { "  Add Ruler", 5040, 5025 });
    Frame1.move(120, 120, 4695, 975);
    Frame1.set_Caption("Line color");
    Label1.move(120, 420, 1095, 255);
    Label1.set_Caption("Hex value :");
    Text1.move(1200, 390, 1215, 285);
    Text1.set_Text("#0000FF");
    Check1.move(2640, 420, 1815, 255);
    Check1.set_Caption("Frame mode");
    Check1.set_ToolTipText("Frame Mode");

    Frame2.move(120, 1200, 3375, 1455);
    Frame2.set_Caption("Size");
    Slider1.move(120, 240, 3135, 495);
    Slider1.set_Min(1);
    Slider1.set_Max(100);
    // Size starts at 1, the same as Text3's starting text.
    Slider1.set_Value(1);
    Slider1.set_TickFrequency(1);
    Slider1.set_ToolTipText("Ruler Size");
    Text3.move(120, 900, 735, 285);
    Text3.set_Text("1");
    Text3.set_ToolTipText("Ruler Size");
    Label2.move(1080, 930, 615, 255);
    Label2.set_Caption("Width :");
    Text2.move(1800, 900, 1335, 285);
    Text2.set_Text("50%");
    Text2.set_ToolTipText("Ruler Width");

    Command1.move(3600, 1560, 1215, 375);
    Command1.set_Caption("&Build");
    Command1.set_ToolTipText("Build");
    Command2.move(3600, 2160, 1215, 375);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");

    Mixer.design();
}

void Form23::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// "Frame mode" leaves the colour out; the code view is refreshed on every path,
// after the message too.
void Form23::Command1_Click()
{
    Form1& main = form<Form1>();
    // Only emptiness is checked; any other text goes into the tag as typed, and the colour is
    // never quoted.
    if (Text2.Text().empty() || Text3.Text().empty()) {
        skip([&] { message_box("Fill Ruler Size & Width.", Buttons::ok, Icon::exclamation, k_program_name); });
    } else if (Check1.Value() == 0) {
        skip([&] {
            // Example: with the boxes at their starting text, this appends <HR size=1
            // color=#0000FF width=50%>. In frame mode the same boxes give <HR size=1 width=50%>.
            main.append_html("<HR size=" + Text3.Text() + " color=" + Text1.Text() + " width=" + Text2.Text() + ">");
        });
    } else {
        skip([&] { main.append_html("<HR size=" + Text3.Text() + " width=" + Text2.Text() + ">"); });
    }
    // The refresh is a separate skip, so it runs even when the append fails.
    skip([&] { main.refresh_code_view(); });
}

void Form23::Command2_Click()
{
    unload();
}

void Form23::Slider1_Scroll()
{
    // Build reads Text3, so this only mirrors the slider; a typed size is kept until the next
    // scroll.
    Text3.set_Text(std::to_string(Slider1.Value()));
}

} // namespace editor
