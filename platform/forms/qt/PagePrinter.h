#pragma once

#include <QString>

namespace platform::forms::qt {

// Asks for a printer in the system's print dialog and prints the HTML page there.
// Where no printer exists the dialog starts on a PDF file named after the page in
// pdf_folder. A cancelled dialog prints nothing.
void print_page(const QString& html, const QString& title, const QString& pdf_folder);

// The PDF file name for a page title: characters that cannot stand in a file name
// become "_"; an empty title gives "page.pdf".
QString pdf_file_name(const QString& title);

}  // namespace platform::forms::qt
