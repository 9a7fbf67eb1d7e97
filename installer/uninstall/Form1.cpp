#include "installer/uninstall/Form1.h"

#include "platform/files/Attributes.h"
#include "platform/files/FileOperations.h"
#include "platform/files/FileSearch.h"
#include "platform/files/Folders.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"
#include "platform/shell/ProgramPath.h"

#include <array>

namespace installer::uninstall {

using namespace platform::forms;
namespace attribute = platform::files::attribute;

namespace {

constexpr std::string_view k_entry = "C:\\htmlpath.bin";
constexpr std::string_view k_start_menu_group
    = "C:\\Documents and Settings\\All Users\\Start Menu\\Brenix Corporation Torvane";
constexpr std::array<std::string_view, 6> k_own_files_first { "comct332.ocx", "COMDLG32.ocx", "DHTMLED.OCX",
    "mscomctl.ocx", "RICHTX32.ocx", "doc\\readme.txt" };
constexpr std::array<std::string_view, 3> k_group_files { "homepage.html", "Brenix HTML Editor Loader.exe",
    "uninstall.exe" };

// Deletes name in folder path (followed by one backslash) unless that folder
// or a folder of name on the way ("doc" of "doc\readme.txt") is a symbolic
// link: removing the installation never follows a link out of it. Such a link
// goes when its folder is removed; what it points to stays.
void delete_installed(std::string path, std::string_view name)
{
    for (;;) {
        if (platform::files::is_symbolic_link(path))
            return;
        std::size_t backslash = name.find('\\');
        if (backslash == std::string_view::npos)
            break;
        path += name.substr(0, backslash + 1);
        name.remove_prefix(backslash + 1);
    }
    platform::files::delete_file(path + std::string(name));
}

} // namespace

Form1::Form1()
    : Form("Form1")
{
    on(Load, &Form1::Form_Load);
    on(Command1.Click, &Form1::Command1_Click);
}

void Form1::design()
{
    design_fixed_dialog(*this, { "", 9015, 5865 });
    Image1.move(0, 0, 9000, 1800);
    Frame1.set_Caption("");
    Frame1.move(120, 1800, 8775, 3975);
    Label1.move(3480, 1680, 2415, 375);
    Label1.set_Font(TextFont { "Tahoma", 9.75, true });
    Label1.set_Caption("Loading...");
    Command1.move(7080, 3360, 1455, 375);
    Command1.set_Caption("&OK");
    Command1.set_Enabled(false);
}

// Window load; every failing statement is skipped.
void Form1::Form_Load()
{
    // 1. Unprotect the entry; 2. take the own folder.
    skip([&] { platform::files::set_attributes(k_entry, attribute::normal); });
    skip([&] {
        m_own_folder = platform::shell::program_folder();
        if (!m_own_folder.ends_with('\\'))
            m_own_folder += '\\';
    });
    // 3. Without the entry there is nothing to remove.
    if (!platform::files::file_exists(k_entry)) {
        message_box("Uninstaller Entry could not found. ", Buttons::ok, Icon::critical);
        end_program();
    }
    // 4. Caption and banner; 5. the entry unprotected again.
    skip([&] { set_Caption(k_program_name); });
    skip([&] { Image1.set_Picture("101"); });
    skip([&] { platform::files::set_attributes(k_entry, attribute::normal); });
    // 6. Ask once; any answer but Yes protects the entry again and ends.
    if (message_box("Do You want to remove all files of Brenix HTML Editor?", Buttons::yes_no, Icon::question)
        != Answer::yes) {
        skip([&] { platform::files::set_attributes(k_entry, attribute::read_only_hidden_system); });
        end_program();
    }
    // 7., 8. The installed files, in order.
    skip([&] { Label1.set_Caption("Removing Files..."); });
    for (std::string_view name : k_own_files_first)
        skip([&] { delete_installed(m_own_folder, name); });
    for (std::string_view name : k_group_files)
        skip([&] { delete_installed(std::string(k_start_menu_group) + "\\", name); });
    skip([&] { delete_installed(m_own_folder, "Tessary.exe"); });
    // 9., 10. The two folders, each only when empty.
    skip([&] { Label1.set_Caption("Removing Folders..."); });
    skip([&] { platform::files::remove_folder(k_start_menu_group); });
    skip([&] { platform::files::remove_folder(m_own_folder + "doc"); });
    // 11. The closing message, whatever the deletions achieved.
    message_box("Succesfully removed all files of Brenix HTML Editor. Delete Uninstall.exe manually.", Buttons::ok,
        Icon::information);
    // 12. The way out.
    skip([&] { Command1.set_Enabled(true); });
    skip([&] { Label1.set_Caption("Done."); });
}

// "&OK": the entry goes last; with no window left the program ends.
void Form1::Command1_Click()
{
    skip([&] { platform::files::delete_file(k_entry); });
    skip([&] { unload(); });
}

} // namespace installer::uninstall
