/*
 * Declares the read-me page. The text box and the Next button are created inside Frame1, whose
 * place lay_out_banner sets.
 */
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/TextBox.h"

namespace installer::setup {

// Page 2, the read-me: refuses to run over an existing installation.
class Form2 : public platform::forms::Form {
public:
    Form2();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Frame Frame1 { this, "Frame1" };
    // Locked, so the read-me can be scrolled but not edited.
    platform::forms::TextBox Text1 { this, "Text1", &Frame1 };
    platform::forms::CommandButton Command1 { this, "Command1", &Frame1 };

private:
    void design() override;
    void Form_Load();
    void Command1_Click();
};

} // namespace installer::setup
