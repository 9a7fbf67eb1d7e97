/*
 * Drives the setup program through scripted page clicks against a media folder of small files,
 * then checks the echoed starts and message boxes, the copied files and the installation entry.
 * Each media file holds its own media path as text, so reading an installed file tells which media
 * file was copied there. Setup::run writes the script, points FORMS_SCRIPT at it and sets the
 * reported Windows version, and the script's waits advance setup's timers. k_to_installation
 * reaches the installation page, and k_to_end lets the copying schedule run and then finishes
 * pages 5 and 6.
 */
#include "platform/com/SelfRegistration.h"
#include "tests/installer/InstallerFixture.h"

#include <array>

namespace tessary_testing {
namespace {

constexpr std::string_view k_media = "C:\\media";

// The media files the installation page checks, and the others it copies.
constexpr std::array<std::string_view, 10> k_checked { "mod\\comct332.ocx", "mod\\COMDLG32.ocx", "mod\\DHTMLED.OCX",
    "mod\\mscomctl.ocx", "mod\\RICHTX32.ocx", "mod\\rego.bat", "bin\\Tessary.bin", "doc\\readme.zip",
    "plugin\\DhtmlEd.msi", "bin\\loader.bin" };
// Setup still completes without these three, as UntestedMediaFilesMayBeMissing shows.
constexpr std::array<std::string_view, 3> k_unchecked { "bin\\uninstall.bin", "bin\\ostrevan.bin",
    "doc\\homepage.zip" };
// These are copied into system32 only where no file of that name exists already.
constexpr std::array<std::string_view, 6> k_runtime { "asycfilt.dll", "COMCAT.DLL", "msvbvm60.dll", "oleaut32.dll",
    "olepro32.dll", "stdole2.tlb" };

// A setup media folder whose files each hold their own media path, the
// registered OS version control, and the system programs setup starts.
class Setup : public InstallerTest {
protected:
    void SetUp() override
    {
        // Setup starts the registering script hidden at launch. Without it, a message box takes
        // the place of k_reg_start.
        put(media("reg.bat"), "@echo off\r\n");
        // Put empty because it is only ever started, as the last of k_final_starts.
        put(media("ext\\vantrel32.exe"));
        for (std::string_view path : k_checked)
            put(media(path), path);
        for (std::string_view path : k_unchecked)
            put(media(path), path);
        for (std::string_view name : k_runtime)
            put(media(name), name);
        for (std::string_view program : { "cmd.exe", "notepad.exe", "msiexec.exe" })
            put("C:\\WINDOWS\\system32\\" + std::string(program));
        // Makes Program files exist before setup runs, holding an unrelated file.
        put("C:\\Program files\\keep.txt");
        // The Start Menu must exist for the program group copies to land;
        // WithoutTheStartMenuTheGroupsCopiesFailSilently removes it.
        std::filesystem::create_directories(m_root.native("C:\\Documents and Settings\\All Users\\Start Menu"));
        // The platform detection on the progress page relies on this registration;
        // AnUnregisteredVersionControlLeavesOnlyTheDetectingLine removes it.
        platform::com::register_server(VELMORA_SERVER);
    }

    static std::string media(std::string_view path) { return std::string(k_media) + "\\" + std::string(path); }

    // Runs setup from the media folder (or another current folder) on a system
    // of this version.
    tessary_test::ProgramRun run(const std::string& script, std::string_view windows_version = "5.1.2600.2 Service Pack 3",
        std::string_view folder = k_media)
    {
        // Each call overwrites the same script file, so a test that calls run repeatedly always
        // runs its newest script.
        write_native(m_root.path() / "test.script", script);
        return tessary_test::run_program(SETUP, {}, m_root.native(folder),
            { "FORMS_SCRIPT=" + (m_root.path() / "test.script").string(),
                "TESSARY_WINDOWS_VERSION=" + std::string(windows_version) });
    }
};

// The script lines that take setup from the splash to the installation page
// with the default folder.
const std::string k_to_installation = "wait 6000\nclick Form2.Command1\nwait 20\nclick Form3.Command1\n";
// The rest of a full installation: the schedule, then pages 5 and 6.
const std::string k_to_end = "wait 9600\nclick Form5.Command1\nclick Form6.Command1\n";

// Every run started from the media folder with reg.bat present begins its output with this line.
constexpr std::string_view k_reg_start = "start \"reg.bat\" hidden\n";
// ThePagesShowTheirTexts shows this start after page 4's texts and before page 5's, during the
// copying schedule.
constexpr std::string_view k_modreg_start
    = "start \"C:\\\\Program files\\\\Brenix HTML Editor\\\\modreg.bat\" hidden\n";
// Among the VersionCheck cases, only the 6.1 version starts the package.
constexpr std::string_view k_package_start = "start \"plugin\\\\DhtmlEd.msi\" normal_focus\n";
// Notepad opens the installed readme, and then vantrel32 starts from the media. If notepad fails
// to start, setup ends before the second start.
constexpr std::string_view k_final_starts
    = "start \"notepad.exe C:\\\\Program files\\\\Brenix HTML Editor\\\\doc\\\\readme.txt\" normal_no_focus\n"
      "start \"ext\\\\vantrel32.exe\" normal_focus\n";
constexpr std::string_view k_media_missing
    = "msgbox \"Brenix HTML Editor Setup\" \"Setup cannont find file(s). Or Modified files detected. Download fresh "
      "copy of HTML editor form http://www.brenix.example/download/ ; Setup terminated.\" ok critical -> ok\n";
constexpr std::string_view k_installed_before
    = "msgbox \"Brenix HTML Editor Setup\" \"You have already installed Brenix HTML Editor. Please uninstall old "
      "installation to run this setup; Setup terminated.\" ok critical -> ok\n";

// The progress lines at tick 30, one print each. The control's edition text
// for Windows 5.x ends in a blank, so those lines show two blanks.
std::string print_list(int count)
{
    // For example, count 6 gives the wait 9000 followed by prints of List(0) to List(5).
    std::string script = "wait 9000\n";
    for (int index = 0; index < count; ++index)
        script += "print Form4.List1.List(" + std::to_string(index) + ")\n";
    return script;
}

TEST_F(Setup, AFullInstallationCopiesWritesTheEntryAndStartsInOrder)
{
    // Version 6.1 puts the package start between the batch starts and the final starts.
    tessary_test::ProgramRun finished = run(k_to_installation + k_to_end, "6.1.7601.2 Service Pack 1");
    EXPECT_EQ(finished.status, 0) << finished.errors;
    EXPECT_EQ(finished.output,
        std::string(k_reg_start) + std::string(k_modreg_start) + std::string(k_package_start)
            + std::string(k_final_starts));

    const std::string folder(k_folder);
    const std::vector<std::pair<std::string, std::string_view>> copies {
        { folder + "\\Tessary.exe", "bin\\Tessary.bin" },
        { folder + "\\uninstall.exe", "bin\\uninstall.bin" },
        { folder + "\\comct332.ocx", "mod\\comct332.ocx" },
        { folder + "\\COMDLG32.ocx", "mod\\COMDLG32.ocx" },
        { folder + "\\DHTMLED.OCX", "mod\\DHTMLED.OCX" },
        { folder + "\\mscomctl.ocx", "mod\\mscomctl.ocx" },
        { folder + "\\RICHTX32.ocx", "mod\\RICHTX32.ocx" },
        { folder + "\\doc\\readme.txt", "doc\\readme.zip" },
        { std::string(k_group) + "\\Brenix HTML Editor Loader.exe", "bin\\loader.bin" },
        { std::string(k_group) + "\\uninstall.exe", "bin\\ostrevan.bin" },
        { std::string(k_group) + "\\homepage.html", "doc\\homepage.zip" },
    };
    // Each installed file must hold the media path of its source; Tessary.exe, for example, holds
    // "bin\Tessary.bin".
    for (const auto& [installed, from] : copies)
        EXPECT_EQ(read_native(m_root.native(installed)), from) << installed;
    // System32 held none of the runtime files, so every one of them is copied.
    for (std::string_view name : k_runtime)
        EXPECT_EQ(read_native(m_root.native("C:\\WINDOWS\\system32\\" + std::string(name))), name);
    // The registration batch is gone again at tick 30.
    EXPECT_FALSE(exists(folder + "\\modreg.bat"));

    ASSERT_TRUE(entry_exists());
    EXPECT_EQ(entry_attributes(), 7);
    // The entry is rich text whose body is the folder, with each backslash doubled and a trailing
    // backslash kept.
    EXPECT_EQ(read_native(m_root.native(k_entry)),
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
        "\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs17 C:\\\\Program files\\\\Brenix HTML Editor\\\\\r\n"
        "\\par }\r\n");
    platform::richtext::RichTextBox box;
    // Reading the entry back through the rich text box drops the markup and the doubling.
    box.LoadFile(k_entry);
    EXPECT_EQ(box.Text(), "C:\\Program files\\Brenix HTML Editor\\");
}

TEST_F(Setup, ThePagesShowTheirTexts)
{
    // The splash pictures change every 2000 ms, 103 then 101 then 102, and the splash hides at
    // 6000 ms.
    tessary_test::ProgramRun finished = run("print Form1.Label1.Caption\n"
                            "print Form1.Image1.Picture\n"
                            "wait 2000\nprint Form1.Image1.Picture\n"
                            "wait 2000\nprint Form1.Image1.Picture\n"
                            "wait 2000\nprint Form1.Visible\n"
                            "print Form2.Caption\nprint Form2.Image1.Picture\n"
                            "click Form2.Command1\n"
                            "print Form3.Caption\nprint Form3.Image1.Picture\n"
                            "wait 20\nprint Form3.Label2.Caption\n"
                            "click Form3.Command1\n"
                            "print Form4.Caption\nprint Form4.Image1.Picture\n"
                            "wait 9600\nprint Form5.Caption\nprint Form5.Image1.Picture\n"
                            "click Form5.Command1\n"
                            "print Form6.Caption\n"
                            "print Form6.Label1.Caption\n");
    // No package start or final starts appear: the default version is 5.1, and Form6 is never
    // clicked. Form6's label ends its first line with a blank before the line break.
    EXPECT_EQ(finished.output,
        std::string(k_reg_start)
            + "Brenix HTML Editor Setup is loading..\n103\n101\n102\nFalse\n"
              "Brenix HTML Editor Setup - Readme\n104\n"
              "Brenix HTML Editor Setup - Select Location\n104\n"
              "Destination : C:\\Program files\\Brenix HTML Editor\n"
              "Brenix HTML Editor Setup - Installing...\n104\n"
            + std::string(k_modreg_start)
            + "Brenix HTML Editor Setup - Completed.\n104\n"
              "Brenix HTML Editor Setup - File Formats.\n"
              "Brenix HTML Editor Setup wants to associate with your HTML contents. \r\n"
              "Click 'OK' to Continue...\n");
}

struct VersionCase {
    // Passed as TESSARY_WINDOWS_VERSION.
    const char* windows_version;
    // The progress lines between "Detecting your Platform...." and "Done.".
    std::vector<std::string> lines_after_detecting;
    bool package_started;
};

class VersionCheck : public Setup, public ::testing::WithParamInterface<VersionCase> { };

TEST_P(VersionCheck, AddsItsLinesAndStartsThePackageOnNewerWindows)
{
    const VersionCase& version = GetParam();
    // Five fixed lines, then the version's lines, then "Done.": for 6.1 this gives 5 + 3 + 1 = 9
    // prints.
    const int count = 5 + static_cast<int>(version.lines_after_detecting.size()) + 1;
    tessary_test::ProgramRun finished = run(k_to_installation + print_list(count), version.windows_version);
    std::string expected = std::string(k_reg_start) + std::string(k_modreg_start);
    // The package start comes before every progress line because the prints run only after the
    // 9000 ms wait.
    if (version.package_started)
        expected += k_package_start;
    expected += "Starting Setup... Checking Files...\nCreating Folders....\nCopying Modules....\n"
                "Registering Modules....\nDetecting your Platform....\n";
    for (const std::string& line : version.lines_after_detecting)
        expected += line + "\n";
    expected += "Done.\n";
    EXPECT_EQ(finished.output, expected);
}

INSTANTIATE_TEST_SUITE_P(Setup, VersionCheck,
    ::testing::Values(VersionCase { "5.1.2600.2 Service Pack 3", { "Your System : Windows 2000  5.1" }, false },
        VersionCase { "5.2.3790.2", { "Your System : Windows 2000  5.2" }, false },
        VersionCase { "6.1.7601.2 Service Pack 1",
            { "Your System : unknown 6.1", "Running Setups for unknown 6.1",
                "Please Install launched setup manually..." },
            true },
        // A version the system cannot report reads as 0.0.
        VersionCase { "not a version", { "Your System : unknown 0.0" }, false }));

TEST_F(Setup, AnExistingEntryStopsSetupWhateverItsAttributes)
{
    // Attributes 0, 7 and 1 all stop setup, and each run leaves the entry at 7.
    for (int attributes : { 0, 7, 1 }) {
        write_entry("C:\\Elsewhere\\", attributes);
        // The print after 6000 ms adds nothing to the output, so setup has ended before the splash
        // would finish.
        tessary_test::ProgramRun finished = run("wait 6000\nprint Form2.Visible\n");
        EXPECT_EQ(finished.status, 0);
        EXPECT_EQ(finished.output, std::string(k_reg_start) + std::string(k_installed_before)) << attributes;
        EXPECT_EQ(entry_attributes(), 7);
        // Nothing is installed, and the installation folder is never made.
        EXPECT_FALSE(exists(k_folder));
    }
}

TEST_F(Setup, AMissingRegisteringScriptIsReportedAndTheSplashGoesOn)
{
    std::filesystem::remove(m_root.native(media("reg.bat")));
    // The message box takes the place of k_reg_start, and Form2's caption still prints once the
    // splash is over.
    tessary_test::ProgramRun finished = run("wait 6000\nprint Form2.Caption\n");
    EXPECT_EQ(finished.output,
        "msgbox \"Brenix HTML Editor Setup\" \"Cannot find Registering script.\" ok critical -> ok\n"
        "Brenix HTML Editor Setup - Readme\n");
}

TEST_F(Setup, ADriveRootKeepsTheLocationPage)
{
    tessary_test::ProgramRun finished = run("wait 6000\nclick Form2.Command1\n"
                            "set Form3.Dir1.Path \"C:\\\\\"\n"
                            "wait 20\nprint Form3.Label2.Caption\n"
                            "click Form3.Command1\n"
                            "print Form3.Visible\n");
    // The drive root already ends in a backslash and setup adds another, so the label shows two.
    // The message box refuses the root, and Form3 stays visible.
    EXPECT_EQ(finished.output,
        std::string(k_reg_start)
            + "Destination : C:\\\\Brenix HTML Editor\n"
              "msgbox \"Brenix HTML Editor Setup\" \"Please select sub folder to continue..\\r\\n\\\"C:\\\\\\\" is "
              "not valid for Brenix HTML Editor Installation.\" ok information -> ok\n"
              "True\n");
}

TEST_F(Setup, AnotherDriveTakesTheFolderListToItsRoot)
{
    // Creating d under the root provides drive d: for the drive list.
    std::filesystem::create_directories(m_root.path() / "d" / "Apps");
    tessary_test::ProgramRun finished = run("wait 6000\nclick Form2.Command1\n"
                            "choose Form3.Drive1 \"d:\"\n"
                            "print Form3.Drive1.Drive\n"
                            "print Form3.Dir1.Path\n");
    // Choosing the drive moves the folder list to "d:\".
    EXPECT_EQ(finished.output, std::string(k_reg_start) + "d:\nd:\\\n");
}

TEST_F(Setup, AnyOtherFolderIsAcceptedExistingOrNot)
{
    // A file already sits in the folder that setup will install to, and it survives the
    // installation.
    put("C:\\Tools\\Brenix HTML Editor\\old.txt");
    tessary_test::ProgramRun finished = run("wait 6000\nclick Form2.Command1\n"
                            "set Form3.Dir1.Path \"C:\\\\Tools\"\n"
                            "click Form3.Command1\n"
        + k_to_end);
    EXPECT_EQ(finished.status, 0);
    EXPECT_TRUE(exists("C:\\Tools\\Brenix HTML Editor\\old.txt"));
    EXPECT_EQ(read_native(m_root.native("C:\\Tools\\Brenix HTML Editor\\Tessary.exe")), "bin\\Tessary.bin");
    platform::richtext::RichTextBox box;
    box.LoadFile(k_entry);
    // The entry names the chosen folder with setup's subfolder appended and a trailing backslash.
    EXPECT_EQ(box.Text(), "C:\\Tools\\Brenix HTML Editor\\");
}

// A folder that a Windows drive cannot hold (made outside the programs: a name
// with quotes, a device name, a name ending in a dot) is neither offered nor
// taken, so its name never reaches the installation entry.
TEST_F(Setup, AFolderNameWindowsRefusesCannotBeChosen)
{
    std::filesystem::create_directories(m_root.native("C:\\Program files\\Tools"));
    // All four folders exist before the run, so ListCount 1 and List(0) show that only Tools is
    // listed.
    std::string script = "wait 6000\nclick Form2.Command1\nprint Form3.Dir1.ListCount\nprint Form3.Dir1.List(0)\n";
    std::string expected = std::string(k_reg_start) + "1\nC:\\Program files\\Tools\n";
    for (std::string name : { "a\" --evil \"b", "COM1", "aux.old", "old." }) {
        std::filesystem::create_directories(m_root.native("C:\\Program files") / name);
        std::string escaped;
        // Quotes are escaped because the script's set value is a quoted string.
        for (char c : name)
            escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        script += "set Form3.Dir1.Path \"C:\\\\Program files\\\\" + escaped + "\"\nprint Form3.Dir1.Path\n";
        // Each set fails with error 76 and leaves the path at Program files.
        expected += "error 76 \"Path not found\"\nC:\\Program files\n";
    }
    tessary_test::ProgramRun finished = run(script);
    EXPECT_EQ(finished.output, expected);
}

class MissingMedia : public Setup, public ::testing::WithParamInterface<std::string_view> { };

TEST_P(MissingMedia, EndsSetupAtTheFirstTickBeforeAnyFolderOrCopy)
{
    std::filesystem::remove(m_root.native(media(GetParam())));
    // The script waits through the first tick of the schedule without clicking page 5.
    tessary_test::ProgramRun finished = run(k_to_installation + "wait 9600\n");
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output, std::string(k_reg_start) + std::string(k_media_missing));
    // The installation folder made on the location page stays behind, empty.
    EXPECT_TRUE(std::filesystem::is_empty(m_root.native(k_folder)));
    // No program group is made.
    EXPECT_FALSE(exists(k_group));
    // No installation entry is written.
    EXPECT_FALSE(entry_exists());
}

INSTANTIATE_TEST_SUITE_P(Setup, MissingMedia, ::testing::ValuesIn(k_checked));

TEST_F(Setup, StartedOutsideTheMediaFolderItFindsNoMediaFile)
{
    tessary_test::ProgramRun finished = run(k_to_installation + "wait 9600\n", "5.1.2600.2", "C:\\");
    EXPECT_EQ(finished.output,
        "msgbox \"Brenix HTML Editor Setup\" \"Cannot find Registering script.\" ok critical -> ok\n"
            + std::string(k_media_missing));
    EXPECT_FALSE(entry_exists());
}

TEST_F(Setup, UntestedMediaFilesMayBeMissing)
{
    for (std::string_view path : k_unchecked)
        std::filesystem::remove(m_root.native(media(path)));
    tessary_test::ProgramRun finished = run(k_to_installation + k_to_end);
    // The output matches a complete run on the default 5.1, without the package start.
    EXPECT_EQ(finished.output, std::string(k_reg_start) + std::string(k_modreg_start) + std::string(k_final_starts));
    EXPECT_TRUE(exists(std::string(k_folder) + "\\Tessary.exe"));
    EXPECT_FALSE(exists(std::string(k_folder) + "\\uninstall.exe"));
    EXPECT_FALSE(exists(std::string(k_group) + "\\homepage.html"));
    EXPECT_TRUE(exists(std::string(k_group) + "\\Brenix HTML Editor Loader.exe"));
}

TEST_F(Setup, WithoutTheStartMenuTheGroupsCopiesFailSilently)
{
    std::filesystem::remove_all(m_root.native("C:\\Documents and Settings"));
    tessary_test::ProgramRun finished = run(k_to_installation + k_to_end);
    EXPECT_EQ(finished.output, std::string(k_reg_start) + std::string(k_modreg_start) + std::string(k_final_starts));
    EXPECT_FALSE(exists(k_group));
    // Copies into the installation folder still happen after the group copies fail.
    EXPECT_TRUE(exists(std::string(k_folder) + "\\uninstall.exe"));
    EXPECT_TRUE(exists(std::string(k_folder) + "\\doc\\readme.txt"));
}

TEST_F(Setup, RuntimeFilesAreCopiedOnlyWhereMissingAndEarlierFilesAreReplaced)
{
    // An existing runtime file must be kept as it is.
    put("C:\\WINDOWS\\system32\\COMCAT.DLL", "the system's own");
    // An earlier editor in the folder must be replaced.
    put(std::string(k_folder) + "\\Tessary.exe", "an earlier editor");
    run(k_to_installation + k_to_end);
    EXPECT_EQ(read_native(m_root.native("C:\\WINDOWS\\system32\\COMCAT.DLL")), "the system's own");
    EXPECT_EQ(read_native(m_root.native("C:\\WINDOWS\\system32\\oleaut32.dll")), "oleaut32.dll");
    EXPECT_EQ(read_native(m_root.native(std::string(k_folder) + "\\Tessary.exe")), "bin\\Tessary.bin");
}

TEST_F(Setup, AFailureOnTheLastPageEndsSetupWithTheErrorReport)
{
    // Removing notepad makes the first of k_final_starts fail.
    std::filesystem::remove(m_root.native("C:\\WINDOWS\\system32\\notepad.exe"));
    tessary_test::ProgramRun finished = run(k_to_installation + k_to_end);
    EXPECT_EQ(finished.status, 1);
    EXPECT_NE(finished.output.find("Run-time error '53'"), std::string::npos) << finished.output;
    // vantrel32 follows notepad, so it is never started.
    EXPECT_EQ(finished.output.find("vantrel32"), std::string::npos);
    // The entry was protected before the failing start.
    EXPECT_EQ(entry_attributes(), 7);
}

TEST_F(Setup, AnUnregisteredVersionControlLeavesOnlyTheDetectingLine)
{
    // Removing the root's com folder drops the registration made in SetUp.
    std::filesystem::remove_all(m_root.path() / "com");
    // Even on 6.1 the package is not started, and only six lines print: the five fixed lines plus
    // "Done.".
    tessary_test::ProgramRun finished = run(k_to_installation + print_list(6), "6.1.7601.2");
    EXPECT_EQ(finished.output,
        std::string(k_reg_start) + std::string(k_modreg_start)
            + "Starting Setup... Checking Files...\nCreating Folders....\nCopying Modules....\n"
              "Registering Modules....\nDetecting your Platform....\nDone.\n");
}

} // namespace
} // namespace tessary_testing
