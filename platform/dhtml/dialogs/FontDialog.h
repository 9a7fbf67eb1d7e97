#pragma once

#include "platform/dhtml/dialogs/EditorDialog.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

namespace platform::dhtml::dialogs {

// "Font": the font name, size (1 to 7) and colour of the selection, set as
// one undo step; a box left empty or as it was filled leaves that part as it is.
class FontDialog final : public EditorDialog {
public:
    FontDialog();

    forms::Label Label1 { this, "Label1" };
    forms::ComboBox FontName { this, "FontName" };
    forms::Label Label2 { this, "Label2" };
    forms::ComboBox FontSize { this, "FontSize" };
    forms::Label Label3 { this, "Label3" };
    forms::TextBox FontColor { this, "FontColor" };
    forms::CommandButton OK { this, "OK" };
    forms::CommandButton Cancel { this, "Cancel" };

private:
    void design() override;
    void fill() override;
    void OK_Click();

    // What the boxes showed when the window opened.
    std::string m_shown_name;
    int m_shown_size = -1;
    std::string m_shown_colour;
};

}  // namespace platform::dhtml::dialogs
