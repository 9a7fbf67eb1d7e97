#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/TextBox.h"
#include "platform/richtext/RichTextBox.h"

namespace installer::setup {

// Page 5, the finish: "&OK" writes the installation entry.
class Form5 : public platform::forms::Form {
public:
    Form5();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Frame Frame1 { this, "Frame1" };
    platform::forms::TextBox Text1 { this, "Text1", &Frame1 };
    platform::forms::CommandButton Command1 { this, "Command1", &Frame1 };
    // The invisible text buffer that writes the entry.
    platform::richtext::RichTextBox loader;

private:
    void design() override;
    void Form_Load();
    void Command1_Click();
};

} // namespace installer::setup
