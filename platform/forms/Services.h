#pragma once

#include "platform/forms/Backend.h"

#include <string>
#include <string_view>
#include <vector>

// The window system's services, as handlers call them. An empty title is the
// program's name.
namespace platform::forms {

// A modal message box; gives the button pressed.
Answer message_box(std::string_view text, Buttons buttons = Buttons::ok, Icon icon = Icon::none,
    std::string_view title = {});

// The modal text prompt: a message, a title, an empty entry field, OK and Cancel.
// OK gives the typed text, Cancel the empty string.
std::string input_box(std::string_view message, std::string_view title = {});

namespace clipboard {
void set_text(std::string_view text);
std::string text();
void set_html(std::string_view html);
std::string html();
void clear();
}  // namespace clipboard

// The screen's font families, in the order the system lists them.
std::vector<std::string> screen_fonts();

// Prints an HTML page through the system's print dialog.
void print_html(std::string_view html, std::string_view title);

// Tells of a program start, with its window style's name; on the headless
// backend it is echoed as start "COMMAND TEXT" STYLE.
void echo_program_start(std::string_view command_text, std::string_view style);

}  // namespace platform::forms
