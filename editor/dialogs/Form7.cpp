/*
 * Edits the active element's inline style as CSS text. On load the box takes the element's style
 * cssText, and Add writes the box back as the whole cssText. Clear empties only the box; Exit
 * enables the main window and closes. Every statement runs under skip, so with no active element
 * the load leaves the box unchanged and Add does nothing.
 */
#include "editor/dialogs/Form7.h"

#include "editor/main-window/ActiveElement.h"
#include "editor/main-window/Form1.h"
#include "platform/dhtml/ElementStyle.h"
#include "platform/forms/ErrorMode.h"

namespace editor {

Form7::Form7()
    : Form("Form7")
{
    on(Load, &Form7::Form_Load);
    on(Command1.Click, &Form7::Command1_Click);
    on(Command2.Click, &Form7::Command2_Click);
    on(Command3.Click, &Form7::Command3_Click);
}

void Form7::design()
{
    set_Caption(" Advanced Style Editor");
    set_BorderStyle(Border::fixed_single);
    set_ControlBox(false);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::center_owner);
    set_Width(7920);
    set_Height(5145);
    // The box runs under the window's right edge and under the buttons.
    Text1.move(0, 0, 7935, 4575);
    Text1.set_MultiLine(true);
    Text1.set_ScrollBars(2);
    TextFont lucida;
    lucida.Name = "Lucida Console";
    lucida.Size = 9.75;
    Text1.set_Font(lucida);
    Command3.move(3960, 4140, 1095, 375);
    Command3.set_Caption("&Clear");
    Command3.set_ToolTipText("Clear Content");
    Command1.move(5160, 4140, 1095, 375);
    Command1.set_Caption("&Add");
    Command1.set_ToolTipText("Add to Document");
    Command2.move(6360, 4140, 1095, 375);
    Command2.set_Caption("&Exit");
    Command2.set_ToolTipText("Exit");
}

void Form7::Form_Load()
{
    skip([&] { Text1.set_Text(active_element(form<Form1>().DHTMLEdit1).style().cssText()); });
}

// Add: the box becomes the element's whole inline style; the window stays open.
void Form7::Command1_Click()
{
    // The box replaces the style outright, so properties deleted from the text are removed from
    // the element.
    skip([&] { active_element(form<Form1>().DHTMLEdit1).style().set_cssText(Text1.Text()); });
}

// Exit
void Form7::Command2_Click()
{
    // No Unload handler is registered, so the main window is enabled here. The separate skips let
    // unload run even when enabling fails.
    skip([&] { form<Form1>().set_Enabled(true); });
    skip([&] { unload(); });
}

// Clear
void Form7::Command3_Click()
{
    // Clear touches only the box. A following Add would empty the element's inline style.
    skip([&] { Text1.set_Text(""); });
}

} // namespace editor
