#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

namespace installer::setup {

// Page 6, the file formats: protects the installation entry, opens the
// installed read-me and starts the file-type registration tool.
class Form6 : public platform::forms::Form {
public:
    Form6();

    platform::forms::Label Label1 { this, "Label1" };
    platform::forms::CommandButton Command1 { this, "Command1" };

private:
    void design() override;
    void Form_Load();
    void Command1_Click();
};

} // namespace installer::setup
