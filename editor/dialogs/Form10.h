#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"

#include <string_view>

namespace editor {

using namespace platform::forms;

// The developer's name and web addresses (a blog, then a page on a social network).
inline constexpr std::string_view k_developer_name = "Tessary Developer";
inline constexpr std::string_view k_developer_first_address = "https://blog.example.net/";
inline constexpr std::string_view k_developer_second_address = "https://social.example.net/tessary";

// The developer's details: a picture, the name, telephone numbers, web addresses
// and a rights notice; a click on the addresses shows them in the design view.
class Form10 : public Form {
public:
    Form10();

    Image Image1 { this, "Image1" };
    Label Label1 { this, "Label1" }; // name
    Label Label2 { this, "Label2" }; // telephone numbers
    Label Label5 { this, "Label5" }; // the addresses
    Label Label7 { this, "Label7" }; // rights notice
    CommandButton Command1 { this, "Command1" };

private:
    void design() override;
    void Form_Unload(bool& Cancel);
    void Command1_Click();
    void Label5_Click();
};

} // namespace editor
