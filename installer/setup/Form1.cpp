#include "installer/setup/Form1.h"

#include "installer/setup/Form2.h"
#include "installer/setup/Setup.h"
#include "platform/files/FileSearch.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"
#include "platform/shell/ProgramStart.h"

#include <string>

namespace installer::setup {

using namespace platform::forms;

namespace {

// The splash pictures: 850 x 314 pixels each.
constexpr int k_picture_width = 850 * 15;
constexpr int k_picture_height = 314 * 15;

} // namespace

Form1::Form1()
    : Form("Form1")
{
    on(Load, &Form1::Form_Load);
    on(Timer1.Tick, &Form1::Timer1_Timer);
}

void Form1::design()
{
    set_BorderStyle(Border::none);
    set_BackColor(white);
    set_StartUpPosition(StartPosition::center_screen);
    Image1.move(0, 0, k_picture_width, k_picture_height);
    Label1.set_ForeColor(rgb(255, 0, 0));
    Label1.set_BackStyle(0);
    Label1.set_AutoSize(true);
    Label1.set_Font(TextFont { "Tahoma", 9.75 });
    Label1.move(120, 2880, 0, 0);
    Timer1.set_Interval(100);
}

// Window load; every failing statement is skipped.
void Form1::Form_Load()
{
    m_tick = 0;
    skip([&] { Image1.set_Picture("103"); });
    skip([&] { set_Width(Image1.Width()); });
    skip([&] { set_Height(Image1.Height()); });
    skip([&] { Label1.set_Caption(std::string(k_program_name) + " is loading.."); });
    if (!platform::files::file_exists("reg.bat")) {
        message_box("Cannot find Registering script.", Buttons::ok, Icon::critical);
        return;
    }
    skip([&] { platform::shell::start_command("reg.bat", platform::shell::WindowStyle::hidden); });
}

// Every 100 ms: the pictures change after 2 and 4 seconds, the read-me page
// follows after 6.
void Form1::Timer1_Timer()
{
    ++m_tick;
    if (m_tick == 20)
        skip([&] { Image1.set_Picture("101"); });
    if (m_tick == 40)
        skip([&] { Image1.set_Picture("102"); });
    if (m_tick == 60) {
        skip([&] { Timer1.set_Enabled(false); });
        // The next page is shown before this one closes, so that the program
        // never stands without a window between the two.
        skip([&] { form<Form2>().show(); });
        skip([&] { unload(); });
    }
}

} // namespace installer::setup
