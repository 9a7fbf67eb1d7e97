#pragma once

#include "platform/forms/Backend.h"

#include <optional>
#include <string>
#include <string_view>

class QWidget;

// The modal services as Qt dialogs over parent (null: over no window).
namespace platform::forms::qt {

// The exact title and text (plain text, never markup), the buttons in their
// order with the first one the default, and the icon. Closing the box without a
// button gives Cancel where it offers one, else its last button.
Answer show_message_box(QWidget* parent, const MessageBoxRequest& request);

// The message, the title and an empty field; OK gives the typed text, Cancel "".
std::string show_input_box(QWidget* parent, std::string_view message, std::string_view title);

// Qt's own (not the desktop's) open or save dialog with the title, the filters,
// the filter index and the starting file name; the chosen file as programs name
// it, nullopt for Cancel.
std::optional<std::string> show_file_dialog(QWidget* parent, const FileDialogRequest& request);

} // namespace platform::forms::qt
