/*
 * Declares the Hyperlink window: a labelled address box with OK and Cancel, filled by fill and
 * applied by OK_Click.
 */
#pragma once

#include "platform/dhtml/dialogs/EditorDialog.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace platform::dhtml::dialogs {

// "Hyperlink": the address the selection links to.
class HyperlinkDialog final : public EditorDialog {
public:
    HyperlinkDialog();

    forms::Label Label1 { this, "Label1" };
    // Its text at OK goes as it stands to the editor's create_link.
    forms::TextBox Url { this, "Url" };
    forms::CommandButton OK { this, "OK" };
    forms::CommandButton Cancel { this, "Cancel" };

private:
    void design() override;
    void fill() override;
    void OK_Click();
};

}  // namespace platform::dhtml::dialogs
