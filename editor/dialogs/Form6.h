#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The automatic link dialog: a refresh meta tag that forwards the page to another
// address after a number of seconds, added after the page's whole text.
class Form6 : public Form {
public:
    Form6();

    Frame Frame1 { this, "Frame1" };
    Label Label1 { this, "Label1", &Frame1 };
    Slider Slider1 { this, "Slider1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 }; // seconds
    Frame Frame2 { this, "Frame2" }; // URL
    Label Label2 { this, "Label2", &Frame2 };
    TextBox Text2 { this, "Text2", &Frame2 }; // target address
    CommandButton Command3 { this, "Command3", &Frame2 }; // Browse
    CommonDialog cdd { this, "cdd", &Frame2 };
    CommandButton Command1 { this, "Command1" }; // Build
    CommandButton Command2 { this, "Command2" }; // Cancel
    // Hidden: one double-quote character, and the word Refresh in double quotes.
    TextBox Text3 { this, "Text3" };
    TextBox Text5 { this, "Text5" };

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Slider1_Scroll();
};

} // namespace editor
