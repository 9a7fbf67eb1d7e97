#pragma once

#include "platform/forms/TextFont.h"

#include <QFont>

namespace platform::forms::qt {

// The font of a control: family, size in points, bold, italic, underline. A
// family the screen lacks falls back as Qt matches fonts.
QFont to_qfont(const TextFont& font);

} // namespace platform::forms::qt
