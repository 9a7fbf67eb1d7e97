/*
 * Builds the read-me page of setup and guards against installing twice. The load clears the
 * entry's attributes and tests for the entry. If it is found, the entry is protected again and
 * setup ends; if not, the caption and banner are set. Next opens the location page and unloads
 * this one, which passes control on to Form3.
 */
#include "installer/setup/Form2.h"

#include "installer/setup/Form3.h"
#include "installer/setup/PageStyle.h"
#include "installer/setup/Setup.h"
#include "platform/files/Attributes.h"
#include "platform/files/FileSearch.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

#include <string>

namespace installer::setup {

using namespace platform::forms;
namespace attribute = platform::files::attribute;

namespace {

// The text Text1 shows, set once in design. Forty-two equals signs underline the title line, and
// each line ends in CR LF so the multiline box breaks it there.
const std::string k_readme = "Brenix HTML Editor v5.0 Atelier Edition\r\n" + std::string(42, '=')
    + "\r\n"
      "\r\n"
      "Developer - Brenix Corporation Torvane\r\n"
      "(http://www.brenix.example/)\r\n"
      "\r\n"
      "Owner - Ilse Varnholt (http://www.varnholt.example/)\r\n"
      "\r\n"
      "Contact Owner\r\n"
      "http://social.example/ilse.varnholt\r\n"
      "+00 555 0100 / +00 555 0199\r\n"
      "\r\n"
      "Downloaded from : http://www.brenix.example/download/\r\n";

} // namespace

Form2::Form2()
    : Form("Form2")
{
    on(Load, &Form2::Form_Load);
    on(Command1.Click, &Form2::Command1_Click);
}

void Form2::design()
{
    design_fixed_dialog(*this, { "", 8775, 5730 });
    lay_out_banner(Image1, Frame1);
    Text1.set_Locked(true);
    Text1.set_MultiLine(true);
    Text1.set_ScrollBars(2);
    Text1.set_Font(TextFont { "Tahoma", 9.75 });
    Text1.set_ForeColor(black);
    Text1.move(240, 360, 8055, 2655);
    Text1.set_Text(k_readme);
    Command1.set_Caption("&Next");
    Command1.move(6720, 3240, 1575, 375);
}

// Window load, the guard against a second installation; every failing
// statement is skipped.
void Form2::Form_Load()
{
    // The existence test does not see a hidden or system file.
    skip([&] { platform::files::set_attributes(k_entry, attribute::normal); });
    // With no entry, the unprotect step above fails and is skipped, so a missing entry simply
    // leads past this block.
    if (platform::files::file_exists(k_entry)) {
        skip([&] { platform::files::set_attributes(k_entry, attribute::read_only_hidden_system); });
        message_box("You have already installed Brenix HTML Editor. Please uninstall old installation to run this "
                    "setup; Setup terminated.",
            Buttons::ok, Icon::critical);
        end_program();
    }
    skip([&] { set_page_caption(*this, " - Readme"); });
    skip([&] { Image1.set_Picture(k_banner_picture); });
}

void Form2::Command1_Click()
{
    // Form3 is shown before this page unloads, so a window stays open between the two.
    skip([&] { form<Form3>().show(); });
    skip([&] { unload(); });
}

} // namespace installer::setup
