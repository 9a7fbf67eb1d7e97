#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The mail-link dialog: appends a mailto link with the address and the link text
// at the end of the page.
class Form22 : public Form {
public:
    Form22();

    Frame Frame1 { this, "Frame1" };
    TextBox Text1 { this, "Text1", &Frame1 };
    Frame Frame2 { this, "Frame2" };
    TextBox Text3 { this, "Text3", &Frame2 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };
    // Hidden: one double-quote character.
    TextBox Text2 { this, "Text2" };

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
};

} // namespace editor
