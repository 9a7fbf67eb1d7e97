#pragma once

#include "platform/forms/TextFont.h"

#include <QFont>

namespace platform::forms::qt {

// The font of a control: family, size in points, bold, italic, underline. A
// family the screen lacks falls back as Qt matches fonts.
QFont to_qfont(const TextFont& font);

// Makes the families the windows name show with the metrics they were laid out
// with, so that their texts fit their sizes: Tahoma from Wine's fonts (its bold
// drawn from the regular, since Wine's own bold is not bold), and MS Sans Serif
// as Tahoma (Wine's bitmap MS Sans Serif draws "TM" as one sign), Trebuchet MS as
// Liberation Sans (fontconfig finds Liberation's twins of Arial, Times New Roman
// and Courier New itself). Once per program.
void install_window_fonts();

} // namespace platform::forms::qt
