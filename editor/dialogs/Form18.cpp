/*
 * Runs the hex colour mixer tool window. The mixer shows a colour as the sliders move, Copy puts
 * its colour text on the clipboard, and Exit closes the window, which re-enables the main window.
 */
#include "editor/dialogs/Form18.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

namespace editor {

Form18::Form18()
    : Form("Form18")
{
    on(Command1.Click, &Form18::Command1_Click);
    on(Command2.Click, &Form18::Command2_Click);
    on(Unload, &Form18::Form_Unload);
}

void Form18::design()
{
    design_fixed_dialog(*this, { " RGB Color mixer (Hex)", 6705, 2385 });

    mixer.design();

    Command1.move(3120, 1920, 1695, 375);
    Command1.set_Caption("&Copy to Clipboard");
    Command1.set_ToolTipText("Copy Hex Code to Clipboard");
    Command2.move(4920, 1920, 1695, 375);
    Command2.set_Caption("&Exit");
    Command2.set_ToolTipText("Exit");
}

// Copies the sliders' colour as they stand, not the last tick's.
void Form18::Command1_Click()
{
    // Clearing and setting are skipped separately, so the text is still set if the clear fails.
    skip([&] { clipboard::clear(); });
    skip([&] { clipboard::set_text(mixer.colour_text()); });
}

void Form18::Command2_Click()
{
    unload();
}

void Form18::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

} // namespace editor
