#include "installer/setup/Form6.h"

#include "installer/setup/PageStyle.h"
#include "installer/setup/Setup.h"
#include "platform/files/Attributes.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/shell/ProgramStart.h"

#include <string>

namespace installer::setup {

using namespace platform::forms;
namespace attribute = platform::files::attribute;

Form6::Form6()
    : Form("Form6")
{
    on(Load, &Form6::Form_Load);
    on(Command1.Click, &Form6::Command1_Click);
}

void Form6::design()
{
    design_fixed_dialog(*this, { "", 6600, 2400 });
    Label1.set_BackStyle(0);
    Label1.set_Font(TextFont { "Tahoma", 9.75 });
    Label1.move(120, 120, 6330, 1320);
    Command1.set_Caption("&OK");
    Command1.move(5160, 1920, 1335, 375);
}

// Every statement of the load skips a failure.
void Form6::Form_Load()
{
    skip([&] { set_page_caption(*this, " - File Formats."); });
    skip([&] {
        Label1.set_Caption(
            std::string(k_program_name) + " wants to associate with your HTML contents. \r\nClick 'OK' to Continue...");
    });
}

// No error handling: the first failing step (the entry missing, Notepad or the
// registration tool not startable) ends setup with the run-time error report.
void Form6::Command1_Click()
{
    platform::files::set_attributes(k_entry, attribute::read_only_hidden_system);
    // Unquoted: Notepad takes its whole command line, blanks and all, as the path.
    platform::shell::start_command(
        "notepad.exe " + installpath + "\\doc\\readme.txt", platform::shell::WindowStyle::normal_no_focus);
    platform::shell::start_command("ext\\vantrel32.exe", platform::shell::WindowStyle::normal_focus);
    unload();
}

} // namespace installer::setup
