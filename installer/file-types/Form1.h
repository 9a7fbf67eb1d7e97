#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Timer.h"
#include "platform/richtext/RichTextBox.h"

#include <string>
#include <string_view>

namespace installer::file_types {

inline constexpr std::string_view k_program_name = "Brenix New File Format Builder 32";

// The registration tool's one window. Its load builds the registry script and
// the batch file from the registration template and the installation entry; its
// timer starts the batch once either file stands, and ends the tool.
class Form1 : public platform::forms::Form {
public:
    Form1();

    platform::forms::Image Image1 { this, "Image1" };
    platform::forms::Label Label1 { this, "Label1" };
    platform::forms::Timer Timer1 { this, "Timer1" };
    platform::richtext::RichTextBox loadpath;
    platform::richtext::RichTextBox load;

    // The editor's full path in registry-script escaping, and the icon's path.
    std::string apppath;
    std::string icopath;

    // Scripts read apppath and icopath besides the window's own properties.
    platform::forms::Value get(std::string_view property) const override;

private:
    void design() override;
    void Form_Load();
    void Timer1_Timer();

    void double_backslashes();
    // The open command in registry-script escaping, built from apppath.
    std::string escaped_open_command() const;
    // Replaces the first occurrence of marker (from the second character on,
    // letter case ignored) by replacement.
    void replace_marker(std::string_view marker, std::string_view replacement, int options);
};

} // namespace installer::file_types
