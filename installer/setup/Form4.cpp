/*
 * Runs the installation page as a schedule driven by a 300-ms timer. Each tick counts m_tick, and
 * set ticks call one step: the media check, folders, copies, module registration, the version
 * check and cleanup, before the finish page replaces this one. The steps share installpath, the
 * file lists here and the os control created at load, which ask and system_line query. Statements
 * are wrapped in skip, so one failure does not stop the rest.
 */
#include "installer/setup/Form4.h"

#include "installer/setup/Form5.h"
#include "installer/setup/PageStyle.h"
#include "installer/setup/Setup.h"
#include "os-version-control/Identity.h"
#include "platform/error/Error.h"
#include "platform/files/FileOperations.h"
#include "platform/files/FileSearch.h"
#include "platform/files/Folders.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"
#include "platform/shell/ProgramStart.h"
#include "platform/text/NumberText.h"
#include "platform/text/Rounding.h"

#include <array>
#include <variant>

namespace installer::setup {

using namespace platform::forms;

namespace {

// The media files the check at tick 1 looks for.
constexpr std::array<std::string_view, 10> k_checked_media { "mod\\comct332.ocx", "mod\\COMDLG32.ocx",
    "mod\\DHTMLED.OCX", "mod\\mscomctl.ocx", "mod\\RICHTX32.ocx", "mod\\rego.bat", "bin\\Tessary.bin",
    "doc\\readme.zip", "plugin\\DhtmlEd.msi", "bin\\loader.bin" };
// The five controls the editor uses, copied into the installation folder.
constexpr std::array<std::string_view, 5> k_controls { "mod\\comct332.ocx", "mod\\COMDLG32.ocx", "mod\\DHTMLED.OCX",
    "mod\\mscomctl.ocx", "mod\\RICHTX32.ocx" };
// The shared runtime files at the media root, copied only where missing.
constexpr std::array<std::string_view, 6> k_runtime_files { "asycfilt.dll", "COMCAT.DLL", "msvbvm60.dll",
    "oleaut32.dll", "olepro32.dll", "stdole2.tlb" };

// Returns the text inside a dispatch result. Any other kind of value raises type_mismatch, which
// the skip around each caller absorbs.
std::string text_of(const platform::com::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    throw platform::Error(platform::error_number::type_mismatch, "setup");
}

// Joins a name to the Start Menu group with one backslash; for example, "homepage.html" becomes
// the group path followed by "\homepage.html".
std::string group_file(std::string_view name)
{
    return std::string(k_start_menu_group) + "\\" + std::string(name);
}

} // namespace

Form4::Form4()
    : Form("Form4")
{
    on(Load, &Form4::Form_Load);
    on(Timer1.Tick, &Form4::Timer1_Timer);
}

void Form4::design()
{
    design_fixed_dialog(*this, { "", 8760, 5775 });
    lay_out_banner(Image1, Frame1);
    List1.set_Font(TextFont { "Tahoma", 9.75 });
    List1.move(240, 360, 8055, 1980);
    Timer1.set_Interval(300);
}

// Every handler of the page skips a statement that fails.
void Form4::Form_Load()
{
    m_tick = 0;
    // If creation fails, os stays empty. Every later ask then throws object_not_set, so the
    // version lines are skipped and osver stays 0.
    skip([&] { os = platform::com::create_object(velmora::identity::prog_id); });
    skip([&] { set_page_caption(*this, " - Installing..."); });
    skip([&] { Image1.set_Picture(k_banner_picture); });
}

void Form4::Timer1_Timer()
{
    ++m_tick;
    // At 300 ms a tick, the steps fall at 0.3 s (tick 1), 1.5 s (5), 3 s (10), 6 s (20), 7.5 s
    // (25) and 9 s (30). The page hands on at 9.6 s (tick 32). Ticks in between do nothing.
    switch (m_tick) {
    case 1:
        check_media();
        break;
    case 5:
        make_folders();
        break;
    case 10:
        copy_modules();
        break;
    case 20:
        register_modules();
        break;
    case 25:
        check_version();
        break;
    case 30:
        finish_installation();
        break;
    case 32:
        skip([&] { Timer1.set_Enabled(false); });
        skip([&] { form<Form5>().show(); });
        skip([&] { unload(); });
        break;
    default:
        break;
    }
}

// Tick 1: every tested media file must be there, else setup ends.
void Form4::check_media()
{
    skip([&] { List1.add_item("Starting Setup... Checking Files..."); });
    bool complete = true;
    // Every listed file is tested with no early exit, and one missing file is enough to fail the
    // check.
    for (std::string_view path : k_checked_media)
        if (!platform::files::file_exists(path))
            complete = false;
    if (complete)
        return;
    message_box("Setup cannont find file(s). Or Modified files detected. Download fresh copy of HTML editor form "
                "http://www.brenix.example/download/ ; Setup terminated.",
        Buttons::ok, Icon::critical);
    end_program();
}

// Tick 5: one level each; a folder that exists or lacks its parent is skipped.
void Form4::make_folders()
{
    skip([&] { List1.add_item("Creating Folders...."); });
    skip([&] { platform::files::make_folder(installpath + "\\doc"); });
    skip([&] { platform::files::make_folder(k_start_menu_group); });
}

// Tick 10: each copy replaces a file of the same name; a failing one is skipped.
void Form4::copy_modules()
{
    using platform::files::copy_file;
    skip([&] { List1.add_item("Copying Modules...."); });
    // Copied under the name that register_modules runs at tick 20 and finish_installation deletes
    // at tick 30.
    skip([&] { copy_file("mod\\rego.bat", installpath + "\\modreg.bat"); });
    // Tessary.exe in the installation folder is the target that the launcher's loader settings
    // append to the entry's text.
    skip([&] { copy_file("bin\\Tessary.bin", installpath + "\\Tessary.exe"); });
    for (std::string_view control : k_controls)
        skip([&] {
            // An empty result from find_file means no copy. Otherwise the control is copied into
            // the installation folder under the name found.
            std::string name = platform::files::find_file(control);
            if (!name.empty())
                copy_file(control, installpath + "\\" + name);
        });
    skip([&] { copy_file("doc\\readme.zip", installpath + "\\doc\\readme.txt"); });
    skip([&] { copy_file("bin\\loader.bin", group_file("Brenix HTML Editor Loader.exe")); });
    skip([&] { copy_file("doc\\homepage.zip", group_file("homepage.html")); });
    // uninstall.exe in the installation folder is the target that the launcher's ostrevan settings
    // look for.
    skip([&] { copy_file("bin\\uninstall.bin", installpath + "\\uninstall.exe"); });
    skip([&] { copy_file("bin\\ostrevan.bin", group_file("uninstall.exe")); });
    for (std::string_view runtime_file : k_runtime_files)
        skip([&] {
            std::string name = platform::files::find_file(runtime_file);
            // k_system_folder already ends in a backslash, so the name is appended directly. A
            // runtime file already in the system folder is left as it is.
            if (!name.empty() && !platform::files::file_exists(std::string(k_system_folder) + name))
                copy_file(name, std::string(k_system_folder) + name);
        });
}

// Tick 20.
void Form4::register_modules()
{
    skip([&] { List1.add_item("Registering Modules...."); });
    // Runs the copy of the batch made at tick 10.
    skip([&] { platform::shell::start_program(installpath + "\\modreg.bat", platform::shell::WindowStyle::hidden); });
}

// Tick 25: newer Windows (6 and above) gets the DHTML Editing Control's
// installer package.
void Form4::check_version()
{
    skip([&] { List1.add_item("Detecting your Platform...."); });
    skip([&] {
        // WinVer arrives as text and must parse as a number; a failed parse throws and leaves
        // osver at 0.
        std::string version = text_of(ask(velmora::dispid::WinVer));
        std::optional<double> number = platform::text::parse_number(version);
        if (!number)
            throw platform::Error(platform::error_number::type_mismatch, "setup");
        // Example: "6.1" parses to 6.1 and rounds to 6, which passes the test below; "5.1" rounds
        // to 5 and does not.
        osver = platform::text::round_to_int32(*number);
    });
    if (osver > 5.2) {
        // Each call asks os twice, and a failure drops just that line from the list.
        skip([&] { List1.add_item(system_line("Your System : ")); });
        skip([&] { List1.add_item(system_line("Running Setups for ")); });
        skip(
            [&] { platform::shell::open_document("plugin\\DhtmlEd.msi", platform::shell::WindowStyle::normal_focus); });
        skip([&] { List1.add_item("Please Install launched setup manually..."); });
    } else {
        skip([&] { List1.add_item(system_line("Your System : ")); });
    }
}

// Tick 30: the module registration batch goes, finished or not.
void Form4::finish_installation()
{
    skip([&] { List1.add_item("Done."); });
    skip([&] { platform::files::delete_file(installpath + "\\modreg.bat"); });
}

std::string Form4::system_line(std::string_view title)
{
    std::string kind = text_of(ask(velmora::dispid::WinKind));
    std::string version = text_of(ask(velmora::dispid::WinVer));
    return std::string(title) + kind + " " + version;
}

platform::com::Value Form4::ask(platform::com::DispId id)
{
    if (!os)
        throw platform::Error(platform::error_number::object_not_set, "setup");
    return os->invoke(id);
}

} // namespace installer::setup
