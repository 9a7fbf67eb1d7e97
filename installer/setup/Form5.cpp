#include "installer/setup/Form5.h"

#include "installer/setup/Form6.h"
#include "installer/setup/PageStyle.h"
#include "installer/setup/Setup.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"

#include <string>

namespace installer::setup {

using namespace platform::forms;

namespace {

constexpr std::string_view k_closing = "Thank you for selecting Brenix HTML Editor Atelier Edition. \r\n\r\n\r\n"
                                       "http://www.brenix.example/\r\n"
                                       "http://www.brenix.example/editor/\r\n"
                                       "http://www.brenix.example/download/\r\n"
                                       "http://www.varnholt.example/\r\n"
                                       "http://social.example/ilse.varnholt\r\n";

} // namespace

Form5::Form5()
    : Form("Form5")
{
    on(Load, &Form5::Form_Load);
    on(Command1.Click, &Form5::Command1_Click);
}

void Form5::design()
{
    design_fixed_dialog(*this, { "", 8745, 5760 });
    lay_out_banner(Image1, Frame1);
    Text1.set_Locked(true);
    Text1.set_MultiLine(true);
    Text1.set_ScrollBars(2);
    Text1.set_Font(TextFont { "Tahoma", 9.75 });
    Text1.move(240, 360, 8055, 2175);
    Text1.set_Text(k_closing);
    Command1.set_Caption("&OK");
    Command1.move(6840, 3240, 1455, 375);
}

// Every handler of the page skips a statement that fails.
void Form5::Form_Load()
{
    skip([&] { set_page_caption(*this, " - Completed."); });
    skip([&] { Image1.set_Picture(k_banner_picture); });
}

// Writes the installation entry: the installation folder followed by one
// backslash, in Rich Text Format. A write that fails (drive C not writable)
// is skipped; the next page's "&OK" then fails at its first step.
void Form5::Command1_Click()
{
    skip([&] { loader.set_Text(installpath + "\\"); });
    skip([&] { loader.SaveFile(k_entry); });
    skip([&] { form<Form6>().show(); });
    skip([&] { unload(); });
}

} // namespace installer::setup
