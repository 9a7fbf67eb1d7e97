/*
 * Converts model captions and tooltips into the QString forms that Qt widgets expect, dealing with
 * access-key ampersands, Qt's modified-mark placeholder and rich-text detection.
 */
#include "platform/forms/qt/QtText.h"

#include <QTextDocument>

namespace platform::forms::qt {

QString without_access_keys(std::string_view caption)
{
    QString given = to_qstring(caption);
    QString shown;
    shown.reserve(given.size());
    for (qsizetype i = 0; i < given.size(); ++i) {
        if (given[i] != u'&') {
            shown += given[i];
        } else if (i + 1 < given.size() && given[i + 1] == u'&') {
            shown += u'&';
            ++i;
        }
    }
    return shown;
}

QString window_title(std::string_view caption)
{
    return to_qstring(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString plain_tooltip(std::string_view text)
{
    QString tip = to_qstring(text);
    // Text that Qt would not read as markup is returned unchanged.
    if (!Qt::mightBeRichText(tip))
        return tip;
    return QStringLiteral("<p style='white-space:pre'>") + tip.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace platform::forms::qt
