/*
 * Runs the mail-link dialog, which has an address box and a link-text box. Build appends an anchor
 * tag to the main window's page, and Cancel closes the dialog, which re-enables the main window.
 */
#include "editor/dialogs/Form22.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

namespace editor {

Form22::Form22()
    : Form("Form22")
{
    on(Unload, &Form22::Form_Unload);
    on(Command1.Click, &Form22::Command1_Click);
    on(Command2.Click, &Form22::Command2_Click);
}

void Form22::design()
{
    design_fixed_dialog(*this, { "  Email link", 4680, 3330 });
    Frame1.move(120, 120, 4335, 855);
    Frame1.set_Caption("mail address");
    Text1.move(120, 360, 4095, 330);
    Text1.set_Text("someone@example.com");
    Text1.set_ToolTipText("Email Address");
    Frame2.move(120, 1080, 4335, 855);
    Frame2.set_Caption("Link Name");
    Text3.move(120, 360, 4095, 330);
    Text3.set_Text("Send E-mail");
    Text3.set_ToolTipText("Email Link Name");
    Command1.move(1920, 2160, 1215, 375);
    Command1.set_Caption("&Build");
    Command1.set_ToolTipText("Build");
    Command2.move(3240, 2160, 1215, 375);
    Command2.set_Caption("&Cancel");
    Command2.set_ToolTipText("Cancel");
    Text2.set_Visible(false);
    Text2.set_Text("\"");
}

void Form22::Form_Unload(bool&)
{
    form<Form1>().set_Enabled(true);
}

// The code view is left as it is: it catches up at its next refresh.
void Form22::Command1_Click()
{
    // If either box is empty, a warning shows and the method returns with nothing appended. Text
    // that holds only spaces passes this check.
    if (Text1.Text().empty() || Text3.Text().empty()) {
        skip([&] { message_box("Fill URL & Link Name.", Buttons::ok, Icon::exclamation, k_program_name); });
        return;
    }
    skip([&] {
        // The hidden Text2 supplies the quotes, so the tag reads <a href="mailto:ADDRESS">
        // TEXT</a>, with one space before the link text. The address is not checked any further.
        form<Form1>().append_html(
            "<a href=" + Text2.Text() + "mailto:" + Text1.Text() + Text2.Text() + "> " + Text3.Text() + "</a>");
    });
}

void Form22::Command2_Click()
{
    unload();
}

} // namespace editor
