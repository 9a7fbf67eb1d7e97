/*
 * Declares the link-colour dialog: two framed text boxes hold the colour texts, and two buttons
 * accept or cancel. The constructor wires the handlers.
 */
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// "  Link Colors": the page's active-link and visited-link colours.
class Form25 : public Form {
public:
    Form25();

    Frame Frame1 { this, "Frame1" };
    // Each box gets its frame as parent. Both boxes are moved to (240, 360), so their positions
    // are relative to their frame.
    TextBox Text1 { this, "Text1", &Frame1 };
    Frame Frame2 { this, "Frame2" };
    TextBox Text2 { this, "Text2", &Frame2 };
    CommandButton Command1 { this, "Command1" };
    CommandButton Command2 { this, "Command2" };

private:
    void design() override;
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Form_Unload(bool& Cancel);
};

} // namespace editor
