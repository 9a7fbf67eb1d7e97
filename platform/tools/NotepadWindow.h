#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

#include <string>

namespace platform::tools {

// Notepad's window: the text of one file in a plain multi-line box, captioned
// "NAME - Notepad" ("Untitled - Notepad" without a file).
class NotepadWindow : public forms::Form {
public:
    NotepadWindow();

    // The file to open at load (a drive or native path); empty for none.
    void set_file(std::string path) { m_file = std::move(path); }

    forms::TextBox Text1 { this, "Text1" };

private:
    void design() override;
    void Form_Load();
    void Form_Resize();

    std::string m_file;
};

} // namespace platform::tools
