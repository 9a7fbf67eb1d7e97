/*
 * Runs the paragraph dialog. The user types into a multi-line box, Add wraps that text in one P
 * element, appends it to the main window's page and refreshes the code view, Clear empties the
 * box, and Exit closes the dialog and re-enables the main window.
 */
#include "editor/dialogs/Form20.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"

namespace editor {

Form20::Form20()
    : Form("Form20")
{
    on(Unload, &Form20::Form_Unload);
    on(Command1.Click, &Form20::Command1_Click);
    on(Command2.Click, &Form20::Command2_Click);
    on(Command3.Click, &Form20::Command3_Click);
}

void Form20::design()
{
    design_fixed_dialog(*this, { "  Insert Pharagraph", 7335, 4065 });
    Text1.move(120, 120, 6975, 2775);
    Text1.set_MultiLine(true);
    Text1.set_ScrollBars(2);
    TextFont lucida;
    lucida.Name = "Lucida Console";
    lucida.Size = 9.75;
    Text1.set_Font(lucida);
    Command3.move(120, 3060, 1215, 375);
    Command3.set_Caption("&Clear");
    Command3.set_ToolTipText("Clear Content");
    Command1.move(4560, 3060, 1215, 375);
    Command1.set_Caption("&Add");
    Command1.set_ToolTipText("Add to Document");
    Command2.move(5880, 3060, 1215, 375);
    Command2.set_Caption("&Exit");
    Command2.set_ToolTipText("Exit");
}

void Form20::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// Line breaks typed into the box go into the paragraph as they are.
void Form20::Command1_Click()
{
    Form1& main = form<Form1>();
    // Append and refresh are skipped separately. The box is not cleared after adding, so pressing
    // Add twice appends the same paragraph twice.
    skip([&] { main.append_html("<P>" + Text1.Text() + "</P>"); });
    skip([&] { main.refresh_code_view(); });
}

void Form20::Command2_Click()
{
    unload();
}

void Form20::Command3_Click()
{
    Text1.set_Text("");
}

} // namespace editor
