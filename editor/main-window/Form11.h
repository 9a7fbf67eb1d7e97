#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace editor {

using namespace platform::forms;

// The closing-tag popup of the code view: choosing a tag writes it at the code
// view's caret.
class Form11 : public Form {
public:
    Form11();

    ListBox List1 { this, "List1" };

    // Moves the code view's caret to the length of its text less the chosen tag's.
    void setc();

private:
    void design() override;
    void Form_Load();
    void Form_Deactivate();
    void List1_DblClick();
    void List1_KeyPress(int& KeyAscii);
    void insert_chosen_tag();
};

} // namespace editor
