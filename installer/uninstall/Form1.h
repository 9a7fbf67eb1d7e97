#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"

#include <string>
#include <string_view>

namespace installer::uninstall {

inline constexpr std::string_view k_program_name = "Brenix HTML Editor Uninstall";

// The uninstaller's one window. Its load checks the installation entry, asks,
// and deletes the installed files of the folder it runs from and of the Start
// Menu group; "&OK" deletes the entry and closes it.
class Form1 : public platform::forms::Form {
public:
    Form1();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Frame Frame1 { this, "Frame1" };
    platform::forms::Label Label1 { this, "Label1", &Frame1 };
    platform::forms::CommandButton Command1 { this, "Command1", &Frame1 };

private:
    void design() override;
    void Form_Load();
    void Command1_Click();

    // The folder the program runs from, followed by one backslash.
    std::string m_own_folder;
};

} // namespace installer::uninstall
