#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/richtext/RichTextBox.h"

#include <string_view>

namespace editor {

using namespace platform::forms;

// The preview file the quick preview writes and shows.
inline constexpr std::string_view k_preview_file = "C:\\Calyra\\preview.html";

// The quick preview: a few size figures of the page, the page written to the
// preview file and shown in the design view's window; the window closes itself
// on its timer's fifth tick.
class Form12 : public Form {
public:
    Form12();

    Timer Timer1 { this, "Timer1" };
    // Hidden: the generator meta tag and the page stamp.
    TextBox Text1 { this, "Text1" };
    TextBox Text4 { this, "Text4" };
    // The preview file is built here.
    platform::richtext::RichTextBox saveT;
    Frame Frame1 { this, "Frame1" };
    Label Label2 { this, "Label2", &Frame1 };
    Label Label3 { this, "Label3", &Frame1 };
    Label Label13 { this, "Label13", &Frame1 };
    Label Label8 { this, "Label8", &Frame1 };
    Label Label11 { this, "Label11", &Frame1 };
    Label Label12 { this, "Label12", &Frame1 };
    Label Label9 { this, "Label9", &Frame1 };
    Label Label10 { this, "Label10", &Frame1 };
    Label Label7 { this, "Label7", &Frame1 };

    // The ticks since the load; back to 0 when the window closes itself.
    int ticks = 0;

private:
    void design() override;
    void Form_Load();
    void Form_Unload(bool& Cancel);
    void Timer1_Timer();
};

} // namespace editor
