#pragma once

#include <QCursor>
#include <optional>

namespace platform::forms::qt {

// The cursor of a MousePointer value; nullopt for 0, the default of the widget.
std::optional<QCursor> cursor_of(int mouse_pointer);

} // namespace platform::forms::qt
