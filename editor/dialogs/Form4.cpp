#include "editor/dialogs/Form4.h"

#include "editor/main-window/FileFailure.h"
#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

#include <optional>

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
    design_fixed_dialog(*this, { " Open Web Site", 6465, 1425, StartPosition::center_owner, true });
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

// Load. The address goes to the design view as typed, after the save question
// for a changed page. The wait cursor shows while the page comes; a page that
// does not come (within the web wait) is named to the user with the reason, and
// the document, the current file and the caption stay as they were, the window
// open for another address.
void Form4::Command1_Click()
{
    Form1& main = form<Form1>();
    bool go = false;
    skip([&] {
        if (Text1.Text().empty()) {
            message_box("Enter Website URL.", Buttons::ok, Icon::exclamation, k_program_name);
            return;
        }
        go = main.may_replace_page();
    });
    if (!go)
        return;
    std::optional<platform::Error> failure;
    set_wait_cursor(main, pointer::hourglass);
    try {
        main.DHTMLEdit1.LoadURL(Text1.Text());
    } catch (const platform::Error& error) {
        failure = error;
    }
    set_wait_cursor(main, pointer::standard);
    if (failure) {
        show_file_failure("open", Text1.Text(), *failure);
        return;
    }
    skip([&] { main.c.set_FileName(""); });
    skip([&] { main.set_Caption(main.DHTMLEdit1.DocumentTitle() + " [ Design ] - Brenix HTML Editor v5.0.0"); });
    skip([&] { unload(); });
}

// The mouse pointer over this window and the main window.
void Form4::set_wait_cursor(Form1& main, int mouse_pointer)
{
    skip([&] { set_MousePointer(mouse_pointer); });
    skip([&] { main.set_MousePointer(mouse_pointer); });
}

// Cancel
void Form4::Command2_Click()
{
    skip([&] { unload(); });
}

} // namespace editor
