#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text crosses between the model (UTF-8 std::string) and Qt (QString) only here.
namespace platform::forms::qt {

inline QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_utf8(const QString& text)
{
    return text.toStdString();
}

// A caption shown by a widget that underlines no access key (a label, a window
// title): "&&" becomes "&", a single "&" disappears.
QString without_access_keys(std::string_view caption);

// A window title: Qt reads "[*]" as the modified mark, so a literal one is doubled.
QString window_title(std::string_view caption);

// A tooltip shown as plain text even when it looks like markup.
QString plain_tooltip(std::string_view text);

} // namespace platform::forms::qt
