#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

class Form1;

// Opens a web address in the design view as the new, untitled document.
class Form4 : public Form {
public:
    Form4();

    TextBox Text1 { this, "Text1" };
    CommandButton Command1 { this, "Command1" }; // Load
    CommandButton Command2 { this, "Command2" }; // Cancel
    Label Label1 { this, "Label1" };

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void set_wait_cursor(Form1& main, int mouse_pointer);
};

} // namespace editor
