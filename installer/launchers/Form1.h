#pragma once

#include "installer/launchers/LauncherSettings.h"
#include "platform/forms/Form.h"
#include "platform/richtext/RichTextBox.h"

namespace installer::launchers {

// The launcher's window, never shown: its load finds the installation folder
// through the installation entry, starts the build's target there and ends the
// program.
class Form1 : public platform::forms::Form {
public:
    Form1();

    platform::richtext::RichTextBox loader { "RichTextBox1" };

private:
    void design() override;
    void Form_Load();
};

} // namespace installer::launchers
