/*
 * Runs the text colour dialog. A colour mixer shows its colour in Text1, and Ok sends the mixer's
 * colour to the main window's font-colour box and, through the set-foreground-colour command, to
 * the design view, then refreshes the code view and closes. Cancel, or any close, re-enables the
 * main window.
 */
#include "editor/dialogs/Form21.h"

#include "editor/main-window/Form1.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/forms/FixedDialog.h"

namespace editor {

Form21::Form21()
    : Form("Form21")
{
    on(Command1.Click, &Form21::Command1_Click);
    on(Command2.Click, &Form21::Command2_Click);
    on(Unload, &Form21::Form_Unload);
}

void Form21::design()
{
    design_fixed_dialog(*this, { "  Text Color", 6105, 2265 });

    mixer.design();

    Label3.move(120, 1560, 975, 255);
    Label3.set_Caption("Hex Value :");
    Text1.move(1080, 1500, 1215, 315);
    Text1.set_Text("#000000");
    Command1.move(3720, 1500, 1095, 315);
    Command1.set_Caption("&Ok");
    Command1.set_ToolTipText("OK");
    Command2.move(4920, 1500, 1095, 315);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
}

// The colour comes from the sliders at the click, not from the box. A failure
// leaves the dialog open.
void Form21::Command1_Click()
{
    namespace command = platform::dhtml::design_command;
    Form1& main = form<Form1>();
    // Nothing here is wrapped in skip, so a throw at any step stops every step after it, unload
    // included.
    std::string s = mixer.colour_text();
    main.Text5.set_Text(s);
    main.DHTMLEdit1.ExecCommand(command::SETFORECOLOR, command::OLECMDEXECOPT_DODEFAULT, s);
    main.refresh_code_view();
    unload();
}

void Form21::Command2_Click()
{
    unload();
}

void Form21::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

} // namespace editor
