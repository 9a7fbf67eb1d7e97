/*
 * Runs the page-border dialog: a slider and box set the width, a colour box is fed by a colour
 * mixer, and Build writes that colour and width to all four borders of the main window's active
 * element. The slider only mirrors its value into the width box, and Build reads the boxes, not
 * the slider or the mixer. Closing the dialog, by Cancel or otherwise, re-enables the main window
 * through Form_Unload.
 */
#include "editor/dialogs/Form17.h"

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/Form1.h"
#include "platform/dhtml/ElementStyle.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/text/NumberText.h"
#include "platform/text/Rounding.h"

#include <cstdint>

namespace editor {

Form17::Form17()
    : Form("Form17")
{
    // Each control event is routed to its handler. Build leaves the dialog open, so only Cancel or
    // a close of the window unloads it.
    on(Slider1.Scroll, &Form17::Slider1_Scroll);
    on(Command2.Click, &Form17::Command2_Click);
    on(Command1.Click, &Form17::Command1_Click);
    on(Unload, &Form17::Form_Unload);
}

void Form17::design()
{
    design_fixed_dialog(*this, { " Page border", 6000, 4890, StartPosition::windows_default });

    Frame1.move(120, 120, 5775, 1095);
    Frame1.set_Caption("Size");
    Slider1.move(120, 360, 4455, 495);
    Slider1.set_Min(1);
    Slider1.set_Max(100);
    // The slider starts at 10 within 1 to 100, the same as the box's starting text, so the two
    // agree before any scroll.
    Slider1.set_Value(10);
    Slider1.set_ToolTipText("Border Size");
    Text1.move(4680, 420, 975, 315);
    Text1.set_Text("10");
    Text1.set_ToolTipText("Border Size");

    Frame2.move(120, 1320, 2775, 1215);
    Frame2.set_Caption("Color");
    Label1.move(120, 540, 975, 255);
    Label1.set_Caption("Color code:");
    Text2.move(1200, 480, 1455, 315);
    Text2.set_Text("#000000");

    mixer.design();

    Command2.move(3360, 1440, 1215, 375);
    Command2.set_Caption("&Build");
    Command2.set_ToolTipText("Build");
    Command1.move(4680, 1440, 1215, 375);
    Command1.set_Caption("&Cancel");
    Command1.set_ToolTipText("Cancel");
    Label2.move(3360, 1920, 2535, 375);
    Label2.set_Caption("*Some browsers does not supports this.");
    Label2.set_ForeColor(0x808080);
    TextFont note_font;
    note_font.Name = "Tahoma";
    note_font.Size = 6.75;
    Label2.set_Font(note_font);
}

void Form17::Slider1_Scroll()
{
    // Build reads Text1, not the slider, so a value typed into the box counts until the next
    // scroll overwrites it.
    Text1.set_Text(std::to_string(Slider1.Value()));
}

// Border Build: every statement on its own, each reaching the active element
// afresh; the dialog stays open.
void Form17::Command2_Click()
{
    auto& view = form<Form1>().DHTMLEdit1;
    skip([&] { active_element(view).style().set_borderLeftColor(Text2.Text()); });
    skip([&] { active_element(view).style().set_borderRightColor(Text2.Text()); });
    skip([&] { active_element(view).style().set_borderBottomColor(Text2.Text()); });
    skip([&] { active_element(view).style().set_borderTopColor(Text2.Text()); });
    // A width beyond a 16-bit whole number leaves it at 0.
    std::int16_t w = 0;
    // Example: a box reading 10 gives w = 10. If this conversion fails, skip passes over it and
    // the four width calls below still run with 0.
    skip([&] { w = platform::text::round_to_int16(platform::text::number_text_value(Text1.Text())); });
    skip([&] { active_element(view).style().set_borderLeftWidth(w); });
    skip([&] { active_element(view).style().set_borderRightWidth(w); });
    skip([&] { active_element(view).style().set_borderBottomWidth(w); });
    skip([&] { active_element(view).style().set_borderTopWidth(w); });
}

void Form17::Command1_Click()
{
    unload();
}

void Form17::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

} // namespace editor
