#pragma once

#include "platform/forms/Color.h"

#include <QColor>

namespace platform::forms::qt {

// A colour value &H00BBGGRR as the windows give it. A value with the high bit set
// (&H8000000F&) names a system colour by its index and takes the palette's colour
// of that role: button face, window, window text, highlight...
QColor to_qcolor(Color color);

} // namespace platform::forms::qt
