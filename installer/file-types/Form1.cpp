#include "installer/file-types/Form1.h"

#include "platform/files/FileOperations.h"
#include "platform/files/FileSearch.h"
#include "platform/files/Folders.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"
#include "platform/shell/ProgramPath.h"
#include "platform/shell/ProgramStart.h"
#include "platform/text/Utf8.h"

namespace installer::file_types {

using namespace platform::forms;

namespace {

constexpr std::string_view k_entry = "C:\\htmlpath.bin";
constexpr std::string_view k_script = "C:\\Calyra\\ext\\regmod.reg";
constexpr std::string_view k_batch = "C:\\Calyra\\ext\\regrunner.bat";
constexpr std::string_view k_batch_text
    = "@echo off \r\nC:\\WINDOWS\\system32\\dllcache\\regedit.exe /s C:\\Calyra\\ext\\regmod.reg";
constexpr std::string_view k_icon_path = "C:\\\\Calyra\\\\icons\\\\htmledit.ico";

std::int32_t length_of(const platform::richtext::RichTextBox& box)
{
    return static_cast<std::int32_t>(platform::text::char_count(box.Text()));
}

} // namespace

Form1::Form1()
    : Form("Form1")
{
    on(Load, &Form1::Form_Load);
    on(Timer1.Tick, &Form1::Timer1_Timer);
}

void Form1::design()
{
    design_fixed_dialog(*this, { "", 4260, 780 });
    Image1.move(0, 0, 735, 615);
    Label1.move(840, 240, 4215, 375);
    Label1.set_BackStyle(0);
    Label1.set_Font(TextFont { "Tahoma", 9.75 });
    Timer1.set_Interval(1000);
    Timer1.set_Enabled(false);
}

Value Form1::get(std::string_view property) const
{
    if (platform::text::equal_ignoring_case(property, "apppath"))
        return apppath;
    if (platform::text::equal_ignoring_case(property, "icopath"))
        return icopath;
    return Form::get(property);
}

// Window load; every failing statement is skipped.
void Form1::Form_Load()
{
    std::string own_folder = platform::shell::program_folder();
    // 1. The label and the icon.
    skip([&] { Label1.set_Caption(k_program_name); });
    skip([&] { Image1.set_Picture(Icon()); });
    // 2. Without the registration template there is nothing to build.
    if (!platform::files::file_exists(own_folder + "\\reg\\reg.reg")) {
        message_box("Cannot load Windows Registry binary values.", Buttons::ok, Icon::critical);
        end_program();
    }
    // 3. The work folder and the document icon.
    skip([&] { platform::files::make_folder("C:\\Calyra"); });
    skip([&] { platform::files::make_folder("C:\\Calyra\\ext"); });
    skip([&] { platform::files::make_folder("C:\\Calyra\\icons"); });
    skip([&] { platform::files::copy_file(own_folder + "\\icons\\htmledit.ico", "C:\\Calyra\\icons\\htmledit.ico"); });
    // 4. The installation entry, whatever its attributes.
    skip([&] { loadpath.LoadFile(k_entry); });
    // 5. Its backslashes doubled.
    double_backslashes();
    // 6. The editor's path and the icon's path in registry-script escaping.
    skip([&] { loadpath.set_SelStart(0); });
    skip([&] { apppath = loadpath.Text() + "Tessary.exe"; });
    skip([&] { icopath = std::string(k_icon_path); });
    // 7. The batch file.
    skip([&] { load.set_Text(k_batch_text); });
    skip([&] { load.SaveFile(k_batch, platform::richtext::plain_text); });
    // 8. The template.
    skip([&] { load.set_Text(""); });
    skip([&] { load.LoadFile(own_folder + "\\reg\\reg.reg"); });
    // 9. Its markers replaced.
    replace_marker("path", escaped_open_command(), 0);
    replace_marker("inter", icopath, 1);
    replace_marker("path2", escaped_open_command(), 0);
    // 10. The registry script.
    skip([&] { load.SaveFile(k_script, platform::richtext::plain_text); });
    // 11. The timer starts the batch.
    skip([&] { Timer1.set_Enabled(true); });
}

// Doubles every backslash of loadpath's text, searching from behind each pair
// it writes to the end of the text (a negative end, so that no pass measures the
// whole text: the loop stays linear in the entry's length). The entry's text is
// a folder name, which holds no double quote and no line end: both are dropped,
// so that no entry can end the script's string value and add lines of its own
// to the registry script, nor end the quoted editor's path of the open command
// and split it.
void Form1::double_backslashes()
{
    skip([&] { loadpath.set_SelStart(0); });
    bool done = false;
    std::int32_t position = 0;
    while (!(done && loadpath.SelStart() == position)) {
        position = loadpath.SelStart();
        skip([&] { loadpath.Find("\\", loadpath.SelStart() + loadpath.SelLength(), -1); });
        if (!loadpath.SelText().empty())
            skip([&] { loadpath.set_SelText("\\\\"); });
        else
            done = true;
    }
    std::string text = loadpath.Text();
    if (text.find_first_of("\"\r\n") == std::string::npos)
        return;
    std::string safe;
    for (char c : text) {
        if (c != '"' && c != '\r' && c != '\n')
            safe += c;
    }
    skip([&] { loadpath.set_Text(safe); });
}

std::string Form1::escaped_open_command() const
{
    return "\\\"" + apppath + "\\\" \\\"%l\\\"";
}

// Each marker stands in the template as a whole double-quoted value ("path",
// "inter", "path2"); searching for it with its quotes finds the template's own
// marker even when the installation folder, already put into the script by an
// earlier replacement, holds the same letters, and keeps "path" from matching
// the start of "path2".
void Form1::replace_marker(std::string_view marker, std::string_view replacement, int options)
{
    std::string quoted = "\"" + std::string(marker) + "\"";
    skip([&] {
        if (load.Find(quoted, 1, length_of(load), options) >= 0)
            load.set_SelText("\"" + std::string(replacement) + "\"");
    });
    skip([&] { load.set_SelLength(0); });
    skip([&] { load.set_SelStart(0); });
}

// Every 1000 ms; no error handling: a batch that cannot be started ends the tool
// with the run-time error report.
void Form1::Timer1_Timer()
{
    if (!platform::files::file_exists(k_script) && !platform::files::file_exists(k_batch))
        return;
    platform::shell::start_command(k_batch, platform::shell::WindowStyle::hidden);
    Timer1.set_Enabled(false);
    end_program();
}

} // namespace installer::file_types
