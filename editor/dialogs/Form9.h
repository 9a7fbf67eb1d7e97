#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "platform/richtext/RichTextBox.h"

namespace editor {

using namespace platform::forms;

// The code editor: the design view's whole page as text, stamped with the
// editor's page stamp; every change of the text goes straight into the design
// view's active element.
class Form9 : public Form {
public:
    Form9();

    // The source being edited.
    TextBox Text1 { this, "Text1" };
    // Hidden: the generator meta tag and the page stamp.
    TextBox Text2 { this, "Text2" };
    TextBox Text3 { this, "Text3" };
    // Finds the two tags at load.
    platform::richtext::RichTextBox rt;

private:
    void design() override;
    void Form_Load();
    void Form_Resize();
    void Form_Unload(bool& Cancel);
    void Text1_Change();
};

} // namespace editor
