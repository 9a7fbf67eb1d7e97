/*
 * Shows a selected image's source and alternate text and, on OK, has the editor insert an image
 * with the two texts over the selection.
 */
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
    design_window("Picture", 5880, 1920);
    Label1.set_Caption("Picture source:");
    Label1.move(120, 180, 1300, 255);
    Source.move(1440, 120, 2880, 315);
    Label2.set_Caption("Alternate text:");
    Label2.move(120, 660, 1300, 255);
    AlternateText.move(1440, 600, 2880, 315);
    design_buttons(OK, "OK", Cancel, 4440);
}

void PictureDialog::fill()
{
    Element* selected = editor().selected_element();
    // The boxes are filled only for a selected IMG element under a selection that is not
    // collapsed. Otherwise fill leaves both boxes untouched.
    if (!selected || selected->tag() != Tag::img || editor().selection().collapsed())
        return;
    // A missing attribute reads as empty text.
    Source.set_Text(selected->attribute("src").value_or(""));
    AlternateText.set_Text(selected->attribute("alt").value_or(""));
}

void PictureDialog::OK_Click()
{
    // Both texts go to insert_image as they stand, empty ones included.
    apply([&] { editor().insert_image(Source.Text(), AlternateText.Text()); });
}

}  // namespace platform::dhtml::dialogs
