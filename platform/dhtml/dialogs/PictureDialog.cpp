#include "platform/dhtml/dialogs/PictureDialog.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/editing/Editor.h"

namespace platform::dhtml::dialogs {

PictureDialog::PictureDialog() : EditorDialog("PictureDialog")
{
    on(OK.Click, &PictureDialog::OK_Click);
    on(Cancel.Click, &PictureDialog::Cancel_Click);
}

void PictureDialog::design()
{
    set_Caption("Picture");
    set_BorderStyle(forms::Border::fixed_dialog);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(forms::StartPosition::center_owner);
    move(0, 0, 5880, 1920);
    Label1.set_Caption("Picture source:");
    Label1.move(120, 180, 1300, 255);
    Source.move(1440, 120, 2880, 315);
    Label2.set_Caption("Alternate text:");
    Label2.move(120, 660, 1300, 255);
    AlternateText.move(1440, 600, 2880, 315);
    OK.set_Default(true);
    OK.set_Caption("OK");
    OK.move(4440, 120, 1215, 375);
    Cancel.set_Cancel(true);
    Cancel.set_Caption("Cancel");
    Cancel.move(4440, 600, 1215, 375);
}

void PictureDialog::fill()
{
    Element* selected = editor().selected_element();
    if (!selected || selected->tag() != Tag::img || editor().selection().collapsed())
        return;
    Source.set_Text(selected->attribute("src").value_or(""));
    AlternateText.set_Text(selected->attribute("alt").value_or(""));
}

void PictureDialog::OK_Click()
{
    if (attempt([&] { editor().insert_image(Source.Text(), AlternateText.Text()); }))
        unload();
}

void PictureDialog::Cancel_Click()
{
    unload();
}

}  // namespace platform::dhtml::dialogs
