/*
 * Checks the services the Qt backend gives the model: message boxes, the run-time error report,
 * input prompts, file dialogs, printing to PDF, the clipboard and the font list. These dialogs are
 * modal, so each test arranges its answer with a zero-delay QTimer before making the call. The
 * timer fires inside the dialog's own event loop, reads what the dialog shows, then accepts,
 * presses or closes it so that the call returns. For message boxes, answer_next_box fills a
 * SeenBox with what the next box showed and presses the given button.
 */
#include "platform/forms/Services.h"
#include "platform/forms/qt/PagePrinter.h"
#include "tests/platform/forms/qt/QtFixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <fstream>

namespace forms_qt_test {
namespace {

using QtServices = QtFixture;

TEST_F(QtServices, MessageBoxesShowTheExactTitleTextButtonsAndIcon)
{
    start();
    struct Case {
        Buttons buttons;
        Icon icon;
        QMessageBox::StandardButton press;
        Answer expected;
        QMessageBox::Icon shown_icon;
        int button_count;
    };
    // Each case pairs the model's buttons and icon with the button to press, the Answer expected,
    // the Qt icon shown and the number of buttons.
    const Case cases[] = {
        { Buttons::ok, Icon::exclamation, QMessageBox::Ok, Answer::ok, QMessageBox::Warning, 1 },
        { Buttons::yes_no, Icon::question, QMessageBox::No, Answer::no, QMessageBox::Question, 2 },
        { Buttons::yes_no_cancel, Icon::question, QMessageBox::Cancel, Answer::cancel, QMessageBox::Question, 3 },
        { Buttons::ok_cancel, Icon::critical, QMessageBox::Ok, Answer::ok, QMessageBox::Critical, 2 },
        { Buttons::retry_cancel, Icon::information, QMessageBox::Retry, Answer::retry, QMessageBox::Information, 2 },
        { Buttons::abort_retry_ignore, Icon::none, QMessageBox::Ignore, Answer::ignore, QMessageBox::NoIcon, 3 },
    };
    for (const Case& c : cases) {
        SeenBox seen;
        answer_next_box(c.press, seen);
        // The text holds a line break and tags, which the box must show as plain text.
        Answer answer = message_box("Line one\n<b>not markup</b>", c.buttons, c.icon);
        EXPECT_EQ(answer, c.expected) << buttons_name(c.buttons);
        // With no title given, the box takes the application's title.
        EXPECT_EQ(seen.title, "Forms Test");
        EXPECT_EQ(seen.text, "Line one\n<b>not markup</b>");
        EXPECT_EQ(seen.icon, c.shown_icon);
        EXPECT_EQ(seen.buttons.size(), c.button_count);
    }
}

TEST_F(QtServices, TheRuntimeErrorReportIsAMessageBox)
{
    start();
    // Gives cmdFail a place in twips so that the click hits it.
    main_window().cmdFail.move(120, 120, 1200, 375);
    SeenBox seen;
    answer_next_box(QMessageBox::Ok, seen);
    QTest::mouseClick(widget_of(main_window().cmdFail), Qt::LeftButton);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, "Forms Test");
    // The report shows the error number, a blank line and then the message, with the critical
    // icon.
    EXPECT_EQ(seen.text, "Run-time error '53':\n\nFile not found");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(main_window().loaded());
}

// Answers the next input prompt: types text and presses OK, or cancels.
void answer_next_prompt(const QString& text, bool ok, QString& label, QString& title)
{
    // text and ok are copied because this function returns before the timer fires. label and title
    // are written through references, so the caller must keep them alive until the prompt has
    // shown.
    QTimer::singleShot(0, [=, &label, &title] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        label = dialog->labelText();
        title = dialog->windowTitle();
        // The prompt opens with no default text.
        EXPECT_EQ(dialog->textValue(), "");
        dialog->setTextValue(text);
        ok ? dialog->accept() : dialog->reject();
    });
}

TEST_F(QtServices, InputPromptsGiveTheTextOrEmptyOnCancel)
{
    start();
    QString label;
    QString title;
    answer_next_prompt("my comment", true, label, title);
    EXPECT_EQ(input_box("Input your comment to display in coding window.", "Add Comment"), "my comment");
    EXPECT_EQ(label, "Input your comment to display in coding window.");
    EXPECT_EQ(title, "Add Comment");
    answer_next_prompt("typed", false, label, title);
    // Cancel returns an empty string even though text was typed, and the title falls back to the
    // application's.
    EXPECT_EQ(input_box("Message"), "");
    EXPECT_EQ(title, "Forms Test");
}

TEST_F(QtServices, TheAskButtonsBoxThenPromptReachTheWindow)
{
    start();
    main_window().cmdAsk.move(120, 120, 1200, 375);
    SeenBox seen;
    QString label;
    QString title;
    answer_next_box(QMessageBox::Yes, seen);
    // The prompt's answer is arranged one event-loop turn later, from inside the click's modal
    // loops, so that it reaches the input dialog that follows the message box.
    QTimer::singleShot(0, [&] { answer_next_prompt("hello", true, label, title); });
    QTest::mouseClick(widget_of(main_window().cmdAsk), Qt::LeftButton);
    EXPECT_EQ(seen.text, "Do you want to save this Document?");
    EXPECT_EQ(title, "Add Comment");
    // The click's handler writes the prompt's text into Text2.
    EXPECT_EQ(main_window().Text2.Text(), "hello");
}

TEST_F(QtServices, FileDialogsTakeTitleFiltersAndFileName)
{
    start();
    std::filesystem::path folder = std::filesystem::path(std::getenv("TESSARY_ROOT")) / "c" / "Calyra";
    // The file name is upper-case, so the returned path shows that the chosen file's case is kept.
    std::ofstream(folder / "PAGE.HTM") << "<p>";
    QString title;
    QStringList filters;
    QString selected_filter;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        selected_filter = dialog->selectedNameFilter();
        dialog->selectFile(QString::fromStdString((folder / "PAGE.HTM").string()));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialogRequest request;
    request.title = "Open Document";
    request.filter = "Text|*.txt|HTML Files|*.htm;*.html";
    // filter_index counts from 1, so 2 selects HTML Files.
    request.filter_index = 2;
    request.file_name = "C:\\Calyra\\start.htm";
    auto chosen = app().backend().file_dialog(request);
    EXPECT_EQ(title, "Open Document");
    // Patterns are made case-insensitive, so PAGE.HTM matches *.htm.
    EXPECT_EQ(filters, (QStringList { "Text (*.[tT][xX][tT])", "HTML Files (*.[hH][tT][mM] *.[hH][tT][mM][lL])" }));
    EXPECT_EQ(selected_filter, "HTML Files"); // the patterns are not shown
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, "C:\\Calyra\\PAGE.HTM");

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    request.kind = FileDialogKind::save;
    // Closing the dialog cancels it, and no name comes back.
    EXPECT_FALSE(app().backend().file_dialog(request).has_value());
}

TEST_F(QtServices, PrintingGoesThroughThePrintDialogAndAPdfWithoutPrinter)
{
    start();
    std::filesystem::path folder = std::filesystem::path(std::getenv("TESSARY_ROOT"));
    // Accepting the print dialog writes a PDF named after the title into the given folder.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    platform::forms::qt::print_page("<p>Hello</p>", "My page", QString::fromStdString(folder.string()));
    EXPECT_GT(std::filesystem::file_size(folder / "My page.pdf"), 0u);

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    platform::forms::qt::print_page("<p>Hello</p>", "Cancelled", QString::fromStdString(folder.string()));
    // Closing the dialog cancels the print, so no file is written.
    EXPECT_FALSE(std::filesystem::exists(folder / "Cancelled.pdf"));
}

TEST(PdfFileName, KeepsTheTitleWhereItCanStandInAFileName)
{
    using platform::forms::qt::pdf_file_name;
    EXPECT_EQ(pdf_file_name("My page"), "My page.pdf");
    // Each path separator and the colon become an underscore.
    EXPECT_EQ(pdf_file_name("a/b\\c:d"), "a_b_c_d.pdf");
    EXPECT_EQ(pdf_file_name(""), "page.pdf");
    // An empty title, or one of only dots, gives page.pdf.
    EXPECT_EQ(pdf_file_name("..."), "page.pdf");
}

TEST_F(QtServices, ClipboardKeepsTextAndHtmlSideBySide)
{
    start();
    clipboard::set_text("plain");
    clipboard::set_html("<b>rich</b>");
    EXPECT_EQ(clipboard::text(), "plain");
    EXPECT_EQ(clipboard::html(), "<b>rich</b>");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "plain");
    clipboard::set_text("é");
    // Setting text leaves the HTML in place: the two are kept side by side, and the system
    // clipboard's plain text is the text part.
    EXPECT_EQ(clipboard::html(), "<b>rich</b>");
    EXPECT_EQ(clipboard::text(), "é");
    clipboard::clear();
    // clear() empties both parts.
    EXPECT_EQ(clipboard::text(), "");
    EXPECT_EQ(clipboard::html(), "");
}

TEST_F(QtServices, ScreenFontsAreTheFontDatabasesFamilies)
{
    start();
    std::vector<std::string> fonts = screen_fonts();
    QStringList families = QFontDatabase::families();
    // The list has the same count as the font database, and its first entry shows the same order.
    ASSERT_EQ(fonts.size(), static_cast<std::size_t>(families.size()));
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.front(), families.front().toStdString());
    // The window lists them in its combo box at load.
    EXPECT_EQ(main_window().Combo2.ListCount(), static_cast<int>(fonts.size()));
}

} // namespace
} // namespace forms_qt_test
