#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"

namespace editor {

using namespace platform::forms;

// The opening-tag popup of the code view: choosing a tag writes its name (the
// user types the ">" next) at the code view's caret.
class Form5 : public Form {
public:
    Form5();

    ListBox List1 { this, "List1" };

private:
    void design() override;
    void Form_Load();
    void Form_Deactivate();
    void List1_DblClick();
    void List1_KeyPress(int& KeyAscii);
    void List1_MouseMove(int button, int shift, double x, double y);
    void insert_chosen_tag();
};

} // namespace editor
