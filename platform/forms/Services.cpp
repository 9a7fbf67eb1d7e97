/*
 * Passes each service request to the backend of the current application, so handlers need not
 * reach it themselves. Message and input boxes put the program's name in place of an empty title
 * before passing it on. print_html passes its title unchanged.
 */
#include "platform/forms/Services.h"

#include "platform/forms/Application.h"

namespace platform::forms {

namespace {

// The backend is looked up on each call, so every service uses whichever application is current at
// that moment.
Backend& backend()
{
    return Application::current().backend();
}

std::string title_or_program(std::string_view title)
{
    return title.empty() ? Application::current().program_name() : std::string(title);
}

}  // namespace

Answer message_box(std::string_view text, Buttons buttons, Icon icon, std::string_view title)
{
    return backend().message_box({ title_or_program(title), std::string(text), buttons, icon });
}

std::string input_box(std::string_view message, std::string_view title)
{
    return backend().input_box(message, title_or_program(title));
}

namespace clipboard {

void set_text(std::string_view text)
{
    backend().set_clipboard_text(text);
}

std::string text()
{
    return backend().clipboard_text();
}

void set_html(std::string_view html)
{
    backend().set_clipboard_html(html);
}

std::string html()
{
    return backend().clipboard_html();
}

void clear()
{
    backend().clear_clipboard();
}

}  // namespace clipboard

std::vector<std::string> screen_fonts()
{
    return backend().screen_fonts();
}

void print_html(std::string_view html, std::string_view title)
{
    backend().print_html(html, title);
}

void echo_program_start(std::string_view command_text, std::string_view style)
{
    backend().program_started(command_text, style);
}

}  // namespace platform::forms
