#include "platform/forms/qt/QtFont.h"

#include "platform/forms/qt/QtText.h"

namespace platform::forms::qt {

QFont to_qfont(const TextFont& font)
{
    QFont shown(to_qstring(font.Name));
    if (font.Size > 0)
        shown.setPointSizeF(font.Size);
    shown.setBold(font.Bold);
    shown.setItalic(font.Italic);
    shown.setUnderline(font.Underline);
    return shown;
}

} // namespace platform::forms::qt
