#include "editor/dialogs/Form4.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"

namespace editor {

Form4::Form4()
    : Form("Form4")
{
    on(Unload, &Form4::Form_Unload);
    on(Command1.Click, &Form4::Command1_Click);
    on(Command2.Click, &Form4::Command2_Click);
}

void Form4::design()
{
    set_Caption(" Open Web Site");
    set_BorderStyle(Border::fixed_dialog);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(StartPosition::center_owner);
    set_Width(6465);
    set_Height(1425);
    Text1.move(120, 120, 4695, 345);
    TextFont tahoma;
    tahoma.Name = "Tahoma";
    tahoma.Size = 9.75;
    Text1.set_Font(tahoma);
    Text1.set_ToolTipText("Web Site URL");
    Text1.set_Text("http://www.");
    Command1.move(4920, 120, 1335, 345);
    Command1.set_Caption("&Load");
    Command1.set_ToolTipText("Load Website As Document");
    Command2.move(4920, 540, 1335, 345);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
    Label1.move(120, 600, 4695, 255);
    Label1.set_Caption("Note : Page loading time depends on your connection speed.");
}

void Form4::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// Load. The address goes to the design view as typed. When the page cannot be
// loaded, the document, the current file and the caption stay as they were and
// the window stays open for another address.
void Form4::Command1_Click()
{
    Form1& main = form<Form1>();
    bool loaded = false;
    skip([&] {
        if (Text1.Text().empty()) {
            message_box("Enter Website URL.", Buttons::ok, Icon::exclamation, k_program_name);
            return;
        }
        main.DHTMLEdit1.LoadURL(Text1.Text());
        loaded = true;
    });
    if (!loaded)
        return;
    skip([&] { main.c.set_FileName(""); });
    skip([&] { main.set_Caption(main.DHTMLEdit1.DocumentTitle() + " [ Design ] - Brenix HTML Editor v5.0.0"); });
    skip([&] { unload(); });
}

// Cancel
void Form4::Command2_Click()
{
    skip([&] { unload(); });
}

} // namespace editor
