/*
 * Runs the modal message, input and file dialogs with Qt widgets. Each builds its dialog on the
 * stack over the given parent and runs it with exec. The outcome is then turned into the model's
 * terms: an Answer, the typed text or a program path. Text that could be read as markup is set as
 * plain text.
 */
#include "platform/forms/qt/ModalDialogs.h"

#include "platform/files/DrivePath.h"
#include "platform/forms/qt/FileFilters.h"
#include "platform/forms/qt/QtText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace platform::forms::qt {

namespace {

// A value outside the listed answers gives OK.
QMessageBox::StandardButton standard_button(Answer answer)
{
    switch (answer) {
    case Answer::ok:
        return QMessageBox::Ok;
    case Answer::cancel:
        return QMessageBox::Cancel;
    case Answer::abort:
        return QMessageBox::Abort;
    case Answer::retry:
        return QMessageBox::Retry;
    case Answer::ignore:
        return QMessageBox::Ignore;
    case Answer::yes:
        return QMessageBox::Yes;
    case Answer::no:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon icon_of(Icon icon)
{
    switch (icon) {
    case Icon::critical:
        return QMessageBox::Critical;
    case Icon::question:
        return QMessageBox::Question;
    case Icon::exclamation:
        return QMessageBox::Warning;
    case Icon::information:
        return QMessageBox::Information;
    case Icon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer show_message_box(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(parent);
    box.setWindowTitle(window_title(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(to_qstring(request.text));
    box.setIcon(icon_of(request.icon));
    std::vector<std::pair<QAbstractButton*, Answer>> buttons;
    for (Answer answer : answers_of(request.buttons))
        buttons.emplace_back(box.addButton(standard_button(answer)), answer);
    // addButton with a standard button makes a QPushButton, so the cast holds. The first offered
    // answer becomes the default. answers_of must give at least one answer for front to exist.
    box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    auto offered = answers_of(request.buttons);
    bool cancels = std::find(offered.begin(), offered.end(), Answer::cancel) != offered.end();
    // In a box with only OK, Esc presses OK.
    if (request.buttons == Buttons::ok)
        box.setEscapeButton(buttons.front().first);
    box.exec();
    for (const auto& [button, answer] : buttons) {
        if (box.clickedButton() == button)
            return answer;
    }
    // Closing the box without a button gives Cancel where it is offered. Otherwise it gives the
    // last answer: with Yes then No offered, closing gives No.
    return cancels ? Answer::cancel : offered.back();
}

std::string show_input_box(QWidget* parent, std::string_view message, std::string_view title)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(window_title(title));
    dialog.setLabelText(to_qstring(message));
    dialog.setTextValue(QString());
    // The dialog's own labels are switched to plain text so the message shows as typed.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    // Cancel and an accepted empty field both give an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return to_utf8(dialog.textValue());
}

std::optional<std::string> show_file_dialog(QWidget* parent, const FileDialogRequest& request)
{
    bool save = request.kind == FileDialogKind::save;
    QFileDialog dialog(parent, to_qstring(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters = name_filters(request.filter);
    if (!filters.isEmpty()) {
        QStringList cased;
        for (const QString& filter : filters)
            cased << either_case(filter);
        dialog.setNameFilters(cased);
        // filter_index counts from 1 and is clamped: with three filters, 0 picks the first and 5
        // picks the third.
        int index = std::clamp(request.filter_index, 1, static_cast<int>(cased.size()));
        dialog.selectNameFilter(cased[index - 1]);
    }
    if (!request.file_name.empty()) {
        QFileInfo start(to_qstring(platform::files::native_path(request.file_name)));
        // A missing folder keeps the dialog's own starting folder, but the file name is still
        // preselected.
        if (start.dir().exists())
            dialog.setDirectory(start.dir());
        dialog.selectFile(start.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return program_path(to_utf8(dialog.selectedFiles().front()));
}

} // namespace platform::forms::qt
