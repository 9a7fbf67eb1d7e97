/*
 * Shows the selected element's tag name, id and inline style and, on OK, hands the id and style
 * boxes to the editor's set_element_properties through apply.
 */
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
    design_window("Properties", 5880, 2160);
    TagName.move(120, 120, 4200, 255);
    Label1.set_Caption("ID:");
    Label1.move(120, 540, 900, 255);
    ElementId.move(1080, 480, 3240, 315);
    Label2.set_Caption("Style:");
    Label2.move(120, 1020, 900, 255);
    Style.move(1080, 960, 3240, 315);
    design_buttons(OK, "OK", Cancel, 4440);
}

void PropertiesDialog::fill()
{
    Element* element = editor().selected_element();
    // With no selected element fill returns and leaves the controls untouched.
    // FormsEditingDialogs::properties throws in that case before the window opens.
    if (!element)
        return;
    TagName.set_Caption(element->tagName());
    ElementId.set_Text(element->id());
    // The style attribute is parsed into a CssStyleDeclaration and shown as its cssText, not as
    // the raw attribute. A missing attribute parses from an empty string.
    Style.set_Text(CssStyleDeclaration(element->attribute("style").value_or("")).cssText());
}

void PropertiesDialog::OK_Click()
{
    // The tag name is never sent back; only the two box texts are.
    apply([&] { editor().set_element_properties(ElementId.Text(), Style.Text()); });
}

}  // namespace platform::dhtml::dialogs
