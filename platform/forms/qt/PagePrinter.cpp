/*
 * Prints an HTML page through the system print dialog. print_page asks choose_printer for a
 * printer; when the system has none, choose_printer sets PDF output first. print_page then lays
 * the HTML out with QTextDocument and prints it.
 */
#include "platform/forms/qt/PagePrinter.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace platform::forms::qt {

QString pdf_file_name(const QString& title)
{
    QString name = title.trimmed();
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20)
            c = '_';
    // For example "a/b: c" gives "a_b_ c.pdf", while ".x" or a blank title gives "page.pdf".
    return (name.isEmpty() || name.startsWith('.') ? "page" : name) + ".pdf";
}

bool choose_printer(QPrinter& printer, const QString& title, const QString& pdf_folder)
{
    printer.setDocName(title);
    // With no printer installed the dialog opens already aimed at a PDF file in pdf_folder.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir(pdf_folder).filePath(pdf_file_name(title)));
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void print_page(const QString& html, const QString& title, const QString& pdf_folder)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!choose_printer(printer, title, pdf_folder))
        return;
    QTextDocument page;
    page.setHtml(html);
    page.print(&printer);
}

}  // namespace platform::forms::qt
