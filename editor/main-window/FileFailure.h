#pragma once

#include "platform/error/Error.h"

#include <string_view>

namespace editor {

// Tells the user in a message box that a page could not be opened or saved
// (action "open" or "save"), naming the file or web address and the reason.
void show_file_failure(std::string_view action, std::string_view file, const platform::Error& error);

} // namespace editor
