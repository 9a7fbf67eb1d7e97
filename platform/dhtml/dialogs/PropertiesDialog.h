/*
 * Declares the Properties window: a tag-name label, boxes for id and style, and OK and Cancel.
 */
#pragma once

#include "platform/dhtml/dialogs/EditorDialog.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace platform::dhtml::dialogs {

// "Properties": the selected element's tag name, its id and inline style.
class PropertiesDialog final : public EditorDialog {
public:
    PropertiesDialog();

    // A label, not a box: the tag name can be read but not changed.
    forms::Label TagName { this, "TagName" };
    forms::Label Label1 { this, "Label1" };
    forms::TextBox ElementId { this, "ElementId" };
    forms::Label Label2 { this, "Label2" };
    // Holds the inline style text that OK passes to the editor.
    forms::TextBox Style { this, "Style" };
    forms::CommandButton OK { this, "OK" };
    forms::CommandButton Cancel { this, "Cancel" };

private:
    void design() override;
    void fill() override;
    void OK_Click();
};

}  // namespace platform::dhtml::dialogs
