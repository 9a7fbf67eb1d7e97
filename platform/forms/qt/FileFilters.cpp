/*
 * Converts between the programs' filter strings and paths and the forms the Qt dialogs use.
 * name_filters and either_case build Qt name filters. program_path maps a native path under a
 * drive's folder back to a drive-letter path.
 */
#include "platform/forms/qt/FileFilters.h"

#include "platform/files/DrivePath.h"
#include "platform/forms/qt/QtText.h"
#include "platform/text/AsciiCase.h"


namespace platform::forms::qt {

QStringList name_filters(std::string_view filter)
{
    QStringList parts = to_qstring(filter).split(u'|');
    QStringList filters;
    // Parts come as label and pattern pairs. The test i + 1 < size stops before a trailing label,
    // so "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Empty entries, from ";;" or a trailing ";", are dropped. The rest are trimmed and joined
        // with spaces.
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        filters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return filters;
}

QString either_case(const QString& filter)
{
    // Only the patterns in the last parentheses, not the label.
    qsizetype open = filter.lastIndexOf(u'(');
    if (open < 0)
        return filter;
    QString cased = filter.left(open + 1);
    for (qsizetype i = open + 1; i < filter.size(); ++i) {
        QChar c = filter[i];
        // Letters without two cases pass unchanged. For example, "(*.htm)" becomes
        // "(*.[hH][tT][mM])".
        if (c.isLetter() && c.toLower() != c.toUpper())
            cased += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
        else
            cased += c;
    }
    return cased;
}

std::string program_path(const std::string& native)
{
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::string folder = platform::files::drive_folder(letter);
        // The path must go on past the folder with a '/'. So the folder itself does not match, and
        // neither does a sibling folder whose name only begins with the same text.
        if (native.size() > folder.size() && native.compare(0, folder.size(), folder) == 0
            && native[folder.size()] == '/') {
            // Letters are tried from a to z, and the first match wins. The folder of 'c' followed
            // by "/Calyra/page.html" gives "C:\Calyra\page.html".
            std::string path = std::string(1, platform::text::ascii_upper(letter)) + ":";
            for (char c : native.substr(folder.size()))
                path += c == '/' ? '\\' : c;
            return path;
        }
    }
    return native;
}

} // namespace platform::forms::qt
