/*
 * Shows one file's text in a multi-line box with both scroll bars. The constructor hooks Load and
 * Resize, design sets the starting caption and size, and Form_Load reads the file given by
 * set_file, so that call must come before the form loads.
 */
#include "platform/tools/NotepadWindow.h"

#include "platform/encoding/Charset.h"
#include "platform/files/FileContent.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"
#include "platform/text/Utf8.h"

namespace platform::tools {

NotepadWindow::NotepadWindow()
    : Form("Form1")
{
    on(Load, &NotepadWindow::Form_Load);
    on(Resize, &NotepadWindow::Form_Resize);
}

void NotepadWindow::design()
{
    set_Caption("Untitled - Notepad");
    move(0, 0, 9600, 7200);
    Text1.set_MultiLine(true);
    Text1.set_ScrollBars(3);
}

void NotepadWindow::Form_Load()
{
    if (m_file.empty())
        return;
    // The part after the last slash or backslash becomes the caption, e.g. C:\docs\a.txt gives
    // "a.txt - Notepad".
    std::size_t slash = m_file.find_last_of("\\/");
    set_Caption((slash == std::string::npos ? m_file : m_file.substr(slash + 1)) + " - Notepad");
    try {
        Text1.set_Text(encoding::decode_utf8(files::read_file(m_file)));
    } catch (const Error&) {
        forms::message_box(
            "Cannot find the " + m_file + " file.", forms::Buttons::ok, forms::Icon::exclamation, "Notepad");
    }
}

void NotepadWindow::Form_Resize()
{
    forms::skip([&] { Text1.move(0, 0, Width() - 120, Height() - 600); });
}

} // namespace platform::tools
