/*
 * Shows the link address of the selection in one box and, on OK, makes the selection link to
 * whatever the box holds.
 */
#include "platform/dhtml/dialogs/HyperlinkDialog.h"

#include "platform/dhtml/editing/Editor.h"

namespace platform::dhtml::dialogs {

HyperlinkDialog::HyperlinkDialog() : EditorDialog("HyperlinkDialog")
{
    on(OK.Click, &HyperlinkDialog::OK_Click);
    on(Cancel.Click, &HyperlinkDialog::Cancel_Click);
}

void HyperlinkDialog::design()
{
    design_window("Hyperlink", 5880, 1440);
    Label1.set_Caption("URL:");
    Label1.move(120, 180, 600, 255);
    Url.move(780, 120, 3540, 315);
    design_buttons(OK, "OK", Cancel, 4440);
}

void HyperlinkDialog::fill()
{
    std::string url = editor().link_url();
    Url.set_Text(url.empty() ? "http://" : url);
}

void HyperlinkDialog::OK_Click()
{
    apply([&] { editor().create_link(Url.Text()); });
}

}  // namespace platform::dhtml::dialogs
