/*
 * Shows the user a message box with an OK button and the critical icon, built as "Cannot", the
 * action, the file, a blank line and the error's description.
 */
#include "editor/main-window/FileFailure.h"

#include "platform/forms/Services.h"

#include <string>

namespace editor {

void show_file_failure(std::string_view action, std::string_view file, const platform::Error& error)
{
    platform::forms::message_box("Cannot " + std::string(action) + " " + std::string(file) + "\r\n\r\n"
            + error.description(),
        platform::forms::Buttons::ok, platform::forms::Icon::critical);
}

} // namespace editor
