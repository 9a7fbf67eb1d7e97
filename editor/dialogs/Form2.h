#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"

#include <string_view>

namespace editor {

using namespace platform::forms;

// The maker's rights notice and web addresses, as the about box shows them.
inline constexpr std::string_view k_maker_rights = "Copyright (C) 2013 Brenix Corporation. All rights reserved.";
inline constexpr std::string_view k_maker_first_address = "https://www.example.com/";
inline constexpr std::string_view k_maker_second_address = "https://www.example.org/";

// The about box: product, version and edition, the maker's rights notice and
// web addresses; a click on the addresses shows them in the design view.
class Form2 : public Form {
public:
    Form2();

    Image Image3 { this, "Image3" }; // banner
    Image Image2 { this, "Image2" }; // logo
    Label Label1 { this, "Label1" };
    Label Label2 { this, "Label2" };
    Label Label4 { this, "Label4" };
    Label Label3 { this, "Label3" }; // the addresses
    Label Label5 { this, "Label5" }; // rule
    CommandButton Command1 { this, "Command1" };

private:
    void design() override;
    void Form_Load();
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Label3_Click();
};

} // namespace editor
