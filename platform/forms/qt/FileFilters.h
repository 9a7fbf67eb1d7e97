#pragma once

#include <QStringList>
#include <string>
#include <string_view>

// The open and save dialogs' side of file names and filters.
namespace platform::forms::qt {

// "HTML Files|*.htm;*.html|All Files|*.*" as the dialog's name filters, one for
// each label and its patterns: "HTML Files (*.htm *.html)". A label without
// patterns at the end is left out.
QStringList name_filters(std::string_view filter);

// The patterns matching either letter case ("*.htm" as "*.[hH][tT][mM]"), since
// the names on this file system keep their case and the programs' filters
// expected a file system that ignores it.
QString either_case(const QString& filter);

// A chosen native file as programs name it: under a drive's folder it becomes
// that drive's path ("C:\Calyra\page.html"); any other file keeps its native path.
std::string program_path(const std::string& native);

} // namespace platform::forms::qt
