#include "platform/com/ClassRegistry.h"
#include "platform/registry/RegistryStore.h"
#include "platform/shell/DocumentHandler.h"
#include "tests/installer/InstallerFixture.h"
#include "tests/support/ProgramTree.h"

#include <algorithm>

namespace tessary_testing {
namespace {

constexpr std::string_view k_open_command = "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"%l\"";

// The installer cycle as a user runs it, on a fresh emulated drive: the programs
// the build makes, each program start carried out. Every run waits until the
// program and all it started have ended. Programs started along the way run
// under the scripts given to them here (FORMS_START_SCRIPTS), or unattended.
class InstallerCycle : public InstallerTest {
protected:
    void SetUp() override { std::filesystem::create_directories(m_start_scripts); }

    // Runs program in folder, under script when one is given.
    tessary_test::ProgramRun run(
        const std::filesystem::path& program, const std::filesystem::path& folder, const std::string& script = {})
    {
        std::vector<std::string> environment { "FORMS_START_SCRIPTS=" + m_start_scripts.string(),
            "TESSARY_WINDOWS_VERSION=6.1.7601.2 Service Pack 1" };
        if (!script.empty()) {
            write_native(m_root.path() / "user.script", script);
            environment.push_back("FORMS_SCRIPT=" + (m_root.path() / "user.script").string());
        }
        return tessary_test::run_program_tree(program, {}, folder, environment);
    }

    // The script a program of that file name runs under when a program starts it.
    void script_for(const std::string& file_name, const std::string& script)
    {
        write_native(m_start_scripts / (file_name + ".script"), script);
    }

    bool runnable(std::string_view drive_path)
    {
        return (std::filesystem::status(m_root.native(drive_path)).permissions() & std::filesystem::perms::owner_exec)
            != std::filesystem::perms::none;
    }

    std::vector<std::string> names_in(std::string_view drive_folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_root.native(drive_folder)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string open_command()
    {
        auto value = platform::registry::read_registry().value("HKCR\\Tessary.Document\\shell\\open\\command", "");
        return value ? value->data : "(none)";
    }

    static std::string in_folder(std::string_view name) { return std::string(k_folder) + "\\" + std::string(name); }
    static std::string in_group(std::string_view name) { return std::string(k_group) + "\\" + std::string(name); }

    std::filesystem::path m_start_scripts = m_root.path() / "start-scripts";
};

void expect_lines(const std::string& output, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        EXPECT_NE(output.find(line + "\n"), std::string::npos) << line << "\n--- in ---\n" << output;
}

TEST_F(InstallerCycle, InstallsStartsAndRemovesTheEditorOnAFreshDrive)
{
    // The system drive with its folders and stand-in programs.
    tessary_test::ProgramRun stand_ins = run(INSTALL_STAND_INS, m_root.path());
    ASSERT_EQ(stand_ins.status, 0) << stand_ins.output;

    // Setup from the media the build assembled, through its pages with the
    // default folder.
    tessary_test::ProgramRun setup = run(std::filesystem::path(SETUP_MEDIA) / "setup.exe", SETUP_MEDIA,
        "wait 6000\nclick Form2.Command1\nwait 20\nprint Form3.Label2.Caption\nclick Form3.Command1\n"
        "wait 9000\nprint Form4.List1.List(5)\nwait 600\nclick Form5.Command1\nclick Form6.Command1\n");
    EXPECT_EQ(setup.status, 0) << setup.output;
    expect_lines(setup.output,
        { "start \"reg.bat\" hidden", "Destination : C:\\Program files\\Brenix HTML Editor",
            "start \"C:\\\\Program files\\\\Brenix HTML Editor\\\\modreg.bat\" hidden",
            "start \"plugin\\\\DhtmlEd.msi\" normal_focus", "Your System : unknown 6.1",
            "start \"notepad.exe C:\\\\Program files\\\\Brenix HTML Editor\\\\doc\\\\readme.txt\" normal_no_focus",
            "C:\\Program files\\Brenix HTML Editor\\doc\\readme.txt", // Notepad, unattended, names its file
            "start \"ext\\\\vantrel32.exe\" normal_focus" });

    // What setup installed, with the programs runnable where they lie.
    for (std::string_view name : { "Tessary.exe", "uninstall.exe", "comct332.ocx", "COMDLG32.ocx", "DHTMLED.OCX",
             "mscomctl.ocx", "RICHTX32.ocx", "doc\\readme.txt" })
        EXPECT_TRUE(exists(in_folder(name))) << name;
    EXPECT_FALSE(exists(in_folder("modreg.bat")));
    for (std::string_view name : { "Brenix HTML Editor Loader.exe", "uninstall.exe", "homepage.html" })
        EXPECT_TRUE(exists(in_group(name))) << name;
    for (std::string_view program : { in_folder("Tessary.exe"), in_folder("uninstall.exe"),
             in_group("Brenix HTML Editor Loader.exe"), in_group("uninstall.exe") })
        EXPECT_TRUE(runnable(program)) << program;
    EXPECT_TRUE(exists("C:\\WINDOWS\\system32\\msvbvm60.dll"));
    EXPECT_EQ(entry_attributes(), 7);
    EXPECT_TRUE(platform::com::find_class("os.version").has_value()); // by the registering script
    // The file types the registration tool registered through the registry editor.
    EXPECT_EQ(open_command(), k_open_command);
    EXPECT_EQ(platform::shell::document_command("C:\\My pages\\index.htm"),
        "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"C:\\My pages\\index.htm\"");
    EXPECT_TRUE(exists("C:\\Calyra\\ext\\regmod.reg"));

    // The editor, started by the launcher in the Start Menu group, clears the
    // registration tool's files at its start.
    script_for("Tessary.exe", "wait 1000\nprint Form1.Caption\nprint Form1.Visible\n");
    tessary_test::ProgramRun loader
        = run(m_root.native(in_group("Brenix HTML Editor Loader.exe")), m_root.native(k_group));
    EXPECT_EQ(loader.status, 0) << loader.output;
    expect_lines(loader.output, { "Brenix HTML Editor", "True" });
    EXPECT_FALSE(exists("C:\\Calyra\\ext"));
    EXPECT_EQ(entry_attributes(), 7);

    // The uninstaller, started by its launcher in the group; the user answers Yes
    // and presses OK.
    script_for("uninstall.exe", "answer yes\nanswer ok\nprint Form1.Label1.Caption\nclick Form1.Command1\n");
    tessary_test::ProgramRun removal = run(m_root.native(in_group("uninstall.exe")), m_root.native(k_group));
    EXPECT_EQ(removal.status, 0) << removal.output;
    expect_lines(removal.output,
        { "msgbox \"Brenix HTML Editor Uninstall\" \"Do You want to remove all files of Brenix HTML Editor?\" yesno "
          "question -> yes",
            "Done." });

    // Left in place: the installation folder with the running uninstaller, the
    // shared runtime files, the work folder with the icon, the registry entries
    // and the control's registration. The entry is gone.
    EXPECT_FALSE(entry_exists());
    EXPECT_EQ(names_in(k_folder), std::vector<std::string> { "uninstall.exe" });
    EXPECT_FALSE(exists(k_group));
    EXPECT_TRUE(std::filesystem::is_directory(m_root.native("C:\\Documents and Settings\\All Users\\Start Menu\\Programs")));
    EXPECT_TRUE(exists("C:\\WINDOWS\\system32\\msvbvm60.dll"));
    EXPECT_TRUE(exists("C:\\Calyra\\icons\\htmledit.ico"));
    EXPECT_EQ(open_command(), k_open_command);
    EXPECT_TRUE(platform::com::find_class("os.version").has_value());

    // A new setup gets past its guard.
    tessary_test::ProgramRun again
        = run(std::filesystem::path(SETUP_MEDIA) / "setup.exe", SETUP_MEDIA, "wait 6000\nprint Form2.Caption\n");
    expect_lines(again.output, { "Brenix HTML Editor Setup - Readme" });
}

} // namespace
} // namespace tessary_testing
