#pragma once

#include "platform/dhtml/dialogs/EditorDialog.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace platform::dhtml::dialogs {

// "Find": selects the next occurrence of a text in the page, from the start
// again after the end; tells when the page has none.
class FindDialog final : public EditorDialog {
public:
    FindDialog();

    forms::Label Label1 { this, "Label1" };
    forms::TextBox FindWhat { this, "FindWhat" };
    forms::CheckBox MatchCase { this, "MatchCase" };
    forms::CheckBox WholeWord { this, "WholeWord" };
    forms::CommandButton FindNext { this, "FindNext" };
    forms::CommandButton Cancel { this, "Cancel" };

private:
    void design() override;
    void fill() override;
    void FindNext_Click();
};

}  // namespace platform::dhtml::dialogs
