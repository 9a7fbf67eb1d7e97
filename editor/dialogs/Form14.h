#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace editor {

using namespace platform::forms;

// The media dialog: appends an EMBED tag for a video or audio file.
class Form14 : public Form {
public:
    Form14();

    Frame Frame1 { this, "Frame1" }; // Path
    Label Label1 { this, "Label1", &Frame1 };
    TextBox Text1 { this, "Text1", &Frame1 };
    CommandButton Command3 { this, "Command3", &Frame1 }; // Browse
    Frame Frame2 { this, "Frame2" }; // Plug-in Size
    Label Label2 { this, "Label2", &Frame2 };
    TextBox Text2 { this, "Text2", &Frame2 }; // height
    Label Label3 { this, "Label3", &Frame2 };
    TextBox Text3 { this, "Text3", &Frame2 }; // width
    Frame Frame3 { this, "Frame3" }; // Options
    CheckBox Check2 { this, "Check2", &Frame3 }; // "Loop": gives Autostart
    CheckBox Check1 { this, "Check1", &Frame3 }; // "Auto Start": gives Loop
    CheckBox Check3 { this, "Check3", &Frame3 }; // Background Music
    CommonDialog c { this, "c" };
    CommandButton Command1 { this, "Command1" }; // Build
    CommandButton Command2 { this, "Command2" }; // Cancel
    // Hidden: one double-quote character.
    TextBox Text4 { this, "Text4" };

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check3_Click();
};

} // namespace editor
