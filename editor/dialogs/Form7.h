#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The style editor: the active element's inline style as CSS text, written back
// on request. "&Exit" is its only way out and enables the main window itself.
class Form7 : public Form {
public:
    Form7();

    TextBox Text1 { this, "Text1" };
    CommandButton Command3 { this, "Command3" }; // Clear
    CommandButton Command1 { this, "Command1" }; // Add
    CommandButton Command2 { this, "Command2" }; // Exit

private:
    void design() override;
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

} // namespace editor
