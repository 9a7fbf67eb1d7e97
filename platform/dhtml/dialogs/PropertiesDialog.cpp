#include "platform/dhtml/dialogs/PropertiesDialog.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/style/CssStyleDeclaration.h"

namespace platform::dhtml::dialogs {

PropertiesDialog::PropertiesDialog() : EditorDialog("PropertiesDialog")
{
    on(OK.Click, &PropertiesDialog::OK_Click);
    on(Cancel.Click, &PropertiesDialog::Cancel_Click);
}

void PropertiesDialog::design()
{
    set_Caption("Properties");
    set_BorderStyle(forms::Border::fixed_dialog);
    set_MinButton(false);
    set_MaxButton(false);
    set_ShowInTaskbar(false);
    set_StartUpPosition(forms::StartPosition::center_owner);
    move(0, 0, 5880, 2160);
    TagName.move(120, 120, 4200, 255);
    Label1.set_Caption("ID:");
    Label1.move(120, 540, 900, 255);
    ElementId.move(1080, 480, 3240, 315);
    Label2.set_Caption("Style:");
    Label2.move(120, 1020, 900, 255);
    Style.move(1080, 960, 3240, 315);
    OK.set_Default(true);
    OK.set_Caption("OK");
    OK.move(4440, 120, 1215, 375);
    Cancel.set_Cancel(true);
    Cancel.set_Caption("Cancel");
    Cancel.move(4440, 600, 1215, 375);
}

void PropertiesDialog::fill()
{
    Element* element = editor().selected_element();
    if (!element)
        return;
    TagName.set_Caption(element->tagName());
    ElementId.set_Text(element->id());
    Style.set_Text(CssStyleDeclaration(element->attribute("style").value_or("")).cssText());
}

void PropertiesDialog::OK_Click()
{
    if (attempt([&] { editor().set_element_properties(ElementId.Text(), Style.Text()); }))
        unload();
}

void PropertiesDialog::Cancel_Click()
{
    unload();
}

}  // namespace platform::dhtml::dialogs
