#pragma once

#include "platform/dhtml/dialogs/EditorDialog.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace platform::dhtml::dialogs {

// "Picture": an image over the selection, or the selected image's source and
// alternate text.
class PictureDialog final : public EditorDialog {
public:
    PictureDialog();

    forms::Label Label1 { this, "Label1" };
    forms::TextBox Source { this, "Source" };
    forms::Label Label2 { this, "Label2" };
    forms::TextBox AlternateText { this, "AlternateText" };
    forms::CommandButton OK { this, "OK" };
    forms::CommandButton Cancel { this, "Cancel" };

private:
    void design() override;
    void fill() override;
    void OK_Click();
};

}  // namespace platform::dhtml::dialogs
