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
    set_Caption("Hyperlink");
    set_BorderStyle(forms::Border::fixed_dialog);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(forms::StartPosition::center_owner);
    move(0, 0, 5880, 1440);
    Label1.set_Caption("URL:");
    Label1.move(120, 180, 600, 255);
    Url.move(780, 120, 3540, 315);
    OK.set_Default(true);
    OK.set_Caption("OK");
    OK.move(4440, 120, 1215, 375);
    Cancel.set_Cancel(true);
    Cancel.set_Caption("Cancel");
    Cancel.move(4440, 600, 1215, 375);
}

void HyperlinkDialog::fill()
{
    std::string url = editor().link_url();
    Url.set_Text(url.empty() ? "http://" : url);
}

void HyperlinkDialog::OK_Click()
{
    if (attempt([&] { editor().create_link(Url.Text()); }))
        unload();
}

void HyperlinkDialog::Cancel_Click()
{
    unload();
}

}  // namespace platform::dhtml::dialogs
