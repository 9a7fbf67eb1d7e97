#pragma once

#include <QString>

class QPrinter;

namespace platform::forms::qt {

// Sets up a printer for a page in the system's print dialog; false when the
// user cancels. Where no printer exists the dialog starts on a PDF file named
// after the page in pdf_folder.
bool choose_printer(QPrinter& printer, const QString& title, const QString& pdf_folder);

// Asks for a printer (choose_printer) and prints the HTML page there. A
// cancelled dialog prints nothing.
void print_page(const QString& html, const QString& title, const QString& pdf_folder);

// The PDF file name for a page title: characters that cannot stand in a file name
// become "_"; an empty title gives "page.pdf".
QString pdf_file_name(const QString& title);

}  // namespace platform::forms::qt
