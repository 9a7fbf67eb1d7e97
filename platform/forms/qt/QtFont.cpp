/*
 * Turns the model's font description into a QFont, and once per program registers a font file and
 * family substitutions that Qt then applies when it resolves those families.
 */
#include "platform/forms/qt/QtFont.h"

#include "platform/forms/qt/QtText.h"

#include <QFontDatabase>

namespace platform::forms::qt {

QFont to_qfont(const TextFont& font)
{
    QFont shown(to_qstring(font.Name));
    // A size of zero or less keeps Qt's default point size.
    if (font.Size > 0)
        shown.setPointSizeF(font.Size);
    shown.setBold(font.Bold);
    shown.setItalic(font.Italic);
    shown.setUnderline(font.Underline);
    return shown;
}

void install_window_fonts()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
    QFont::insertSubstitution(QStringLiteral("Trebuchet MS"), QStringLiteral("Liberation Sans"));
}

} // namespace platform::forms::qt
