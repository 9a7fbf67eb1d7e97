#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The paragraph dialog: appends the box's text as one paragraph at the end of the
// page.
class Form20 : public Form {
public:
    Form20();

    TextBox Text1 { this, "Text1" };
    CommandButton Command3 { this, "Command3" };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

} // namespace editor
