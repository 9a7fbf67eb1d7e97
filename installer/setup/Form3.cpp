/*
 * Runs the location page, which fixes installpath. The load points the lists at C:\Program files,
 * a drive change moves the folder list to that drive, and a 10-ms timer keeps the destination
 * label in step. Install refuses a drive root, then sets installpath, makes the folder and hands
 * on to Form4, which copies into it.
 */
#include "installer/setup/Form3.h"

#include "installer/setup/Form4.h"
#include "installer/setup/PageStyle.h"
#include "installer/setup/Setup.h"
#include "platform/files/Folders.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

#include <string>

namespace installer::setup {

using namespace platform::forms;

namespace {

constexpr std::string_view k_product_folder = "\\Brenix HTML Editor";

} // namespace

Form3::Form3()
    : Form("Form3")
{
    on(Load, &Form3::Form_Load);
    on(Drive1.Change, &Form3::Drive1_Change);
    on(Timer1.Tick, &Form3::Timer1_Timer);
    on(Command1.Click, &Form3::Command1_Click);
}

void Form3::design()
{
    design_fixed_dialog(*this, { "", 8775, 5745 });
    lay_out_banner(Image1, Frame1);
    Label1.set_Caption("Drive :");
    Label1.move(240, 360, 615, 255);
    Drive1.move(960, 360, 7335, 315);
    Label3.set_Caption("Folder :");
    Label3.move(240, 1320, 615, 255);
    Dir1.move(960, 840, 7335, 1890);
    Label2.move(240, 2880, 7935, 255);
    Command1.set_Caption("&Install");
    Command1.move(6840, 3240, 1455, 375);
    Timer1.set_Interval(10);
}

// Every handler of the page skips a statement that fails.
void Form3::Form_Load()
{
    skip([&] { set_page_caption(*this, " - Select Location"); });
    skip([&] { Image1.set_Picture(k_banner_picture); });
    skip([&] { Drive1.set_Drive("c:"); });
    skip([&] { Dir1.set_Path("C:\\Program files"); });
}

// A drive that cannot be read leaves the folder list where it was.
void Form3::Drive1_Change()
{
    skip([&] { Dir1.set_Path(Drive1.Drive()); });
}

void Form3::Timer1_Timer()
{
    // The label follows the folder list by polling, so it always shows the path installpath will
    // get at Install.
    skip([&] { Label2.set_Caption("Destination : " + Dir1.Path() + std::string(k_product_folder)); });
}

void Form3::Command1_Click()
{
    // A drive root keeps the page open.
    if (Dir1.Path().ends_with('\\')) {
        message_box("Please select sub folder to continue..\r\n\"" + Dir1.Path()
                + "\" is not valid for Brenix HTML Editor Installation.",
            Buttons::ok, Icon::information);
        return;
    }
    // Example: a folder list at C:\Program files gives installpath as that path followed by
    // k_product_folder. Because the check above let through only a path without a trailing
    // backslash, installpath never ends in one.
    skip([&] { installpath = Dir1.Path() + std::string(k_product_folder); });
    // An existing folder is reused.
    skip([&] { platform::files::make_folder(installpath); });
    skip([&] { form<Form4>().show(); });
    skip([&] { unload(); });
}

} // namespace installer::setup
