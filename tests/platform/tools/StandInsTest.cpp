#include "platform/tools/StandIns.h"

#include "platform/com/Object.h"
#include "platform/com/SelfRegistration.h"
#include "platform/registry/RegistryStore.h"
#include "platform/shell/Process.h"
#include "platform/system/Library.h"
#include "platform/system/VersionRecord.h"
#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>

namespace platform::tools {
namespace {

using tessary_testing::read_native;
using tessary_test::run_program;
using tessary_testing::write_native;

class StandIns : public ::testing::Test {
protected:
    // Members are built before SetUp runs, so m_root already exists here, and the copies land
    // where tool() finds them.
    void SetUp() override { install_stand_ins(TOOLS_FOLDER); }

    // on_c("") gives the c folder itself, which the runs use as their working folder C:\.
    std::filesystem::path on_c(const std::string& relative) { return m_root.path() / "c" / relative; }
    // Maps a Windows path such as C:\WINDOWS\regedit.exe to the file under the root that stands
    // for it.
    std::filesystem::path tool(const std::string& windows_path) { return m_root.native(windows_path); }

    // Runs a stand-in from the drive in C:\ under a script; gives its status and output.
    tessary_test::ProgramRun scripted(const std::string& windows_path, const std::vector<std::string>& arguments,
        const std::string& script, std::vector<std::string> environment = {})
    {
        // The script lies in the root, outside drive C, and each call overwrites it.
        write_native(m_root.path() / "script.txt", script);
        // run_program drops the FORMS_ variables this process inherited, so the script's location
        // has to be handed over as an extra entry.
        environment.push_back("FORMS_SCRIPT=" + (m_root.path() / "script.txt").string());
        return run_program(tool(windows_path), arguments, on_c(""), environment);
    }

    tessary_testing::TemporaryRoot m_root;
};

TEST_F(StandIns, LieUnderEachOfTheirWindowsNames)
{
    for (const StandIn& stand_in : stand_ins()) {
        std::string built = read_native(std::filesystem::path(TOOLS_FOLDER) / std::string(stand_in.executable));
        // A non-empty build keeps equal contents from coming from two empty reads.
        ASSERT_FALSE(built.empty()) << stand_in.executable;
        for (std::string_view place : stand_in.installed_as)
            EXPECT_TRUE(read_native(tool(std::string(place))) == built) << place;
    }
    // Installing again replaces the copies.
    EXPECT_NO_THROW(install_stand_ins(TOOLS_FOLDER));
}

TEST_F(StandIns, TheDriveHoldsTheFoldersOfAWindowsSystemDrive)
{
    // The system folder, the program folder and the start menu folder must all exist on the drive.
    for (std::string_view folder : { "C:\\WINDOWS\\system32", "C:\\Program files",
             "C:\\Documents and Settings\\All Users\\Start Menu\\Programs" })
        EXPECT_TRUE(std::filesystem::is_directory(tool(std::string(folder)))) << folder;
    // The stand-in programs run straight from the drive.
    EXPECT_NE(std::filesystem::status(tool("C:\\WINDOWS\\system32\\cmd.exe")).permissions()
            & std::filesystem::perms::owner_exec,
        std::filesystem::perms::none);
}

TEST_F(StandIns, TheSystemLibraryAnswersAsTheVersionControlExpects)
{
    // The version text feeds GetVersionExA: from "6.1.7601.2 …" the first field gives major
    // version 6 and the third gives build 7601.
    setenv("TESSARY_WINDOWS_VERSION", "6.1.7601.2 Service Pack 1", 1);
    platform::system::Library kernel32 = platform::system::load_library_ex("kernel32.dll", 0);
    ASSERT_TRUE(kernel32);
    auto get_version = reinterpret_cast<int (*)(platform::system::VersionRecord*)>(
        kernel32.proc_address("GetVersionExA"));
    ASSERT_NE(get_version, nullptr);
    platform::system::VersionRecord record;
    // As with the Windows call, the caller states the size of the record before asking.
    record.size = platform::system::version_record_size;
    EXPECT_EQ(get_version(&record), 1);
    EXPECT_EQ(record.major_version, 6);
    EXPECT_EQ(record.build_number, 7601);
    unsetenv("TESSARY_WINDOWS_VERSION");

    // The library's own loader exports, called the way a Windows program calls them.
    auto load = reinterpret_cast<void* (*)(const char*, void*, unsigned)>(kernel32.proc_address("LoadLibraryExA"));
    auto find = reinterpret_cast<void* (*)(void*, const char*)>(kernel32.proc_address("GetProcAddress"));
    auto release = reinterpret_cast<int (*)(void*)>(kernel32.proc_address("FreeLibrary"));
    ASSERT_TRUE(load && find && release);
    // A name without ".dll", written in capitals, still loads the library.
    void* module = load("KERNEL32", nullptr, 0);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(find(module, "FreeLibrary"), kernel32.proc_address("FreeLibrary"));
    // Names must match exactly, so GetVersionEx without its A suffix is not found.
    EXPECT_EQ(find(module, "GetVersionEx"), nullptr);
    EXPECT_EQ(release(module), 1);
    // Loading a library that does not exist gives a null handle, not an error.
    EXPECT_EQ(load("missing.dll", nullptr, 0), nullptr);

    // The OS version control finds it, as setup's system does.
    platform::com::register_server(VELMORA_SERVER);
    // The object is created only after its server has been registered.
    platform::com::Object os = platform::com::create_object("os.version");
    using platform::com::Value;
    EXPECT_EQ(os.call("DLLExists", { Value("kernel32.dll"), Value("GetVersionExA") }), Value(true));
    // The library name matches without regard to case, but the function name must exist.
    EXPECT_EQ(os.call("DLLExists", { Value("Kernel32.DLL"), Value("NoSuchFunction") }), Value(false));
    // The answer ends in a carriage return.
    EXPECT_EQ(os.call("FindFunction", { Value("LoadLibraryExA") }), Value("kernel32.dll\r"));
}

TEST_F(StandIns, TheRegistrationBatchImportsTheScriptThroughTheRegistryEditor)
{
    // A REGEDIT4 script that sets the default value of HKCR\.html.
    write_native(on_c("Calyra/ext/regmod.reg"), "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\.html]\r\n@=\"Tessary.Document\"\r\n");
    write_native(on_c("Calyra/ext/regrunner.bat"),
        "@echo off \r\nC:\\WINDOWS\\system32\\dllcache\\regedit.exe /s C:\\Calyra\\ext\\regmod.reg");
    // The batch file calls regedit by its dllcache path, so that copy must also be in place; the
    // run starts in C:\Calyra.
    auto finished = run_program(
        tool("C:\\WINDOWS\\system32\\cmd.exe"), { "/c", on_c("Calyra/ext/regrunner.bat") }, on_c("Calyra"));
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output, "");
    EXPECT_EQ(registry::read_registry().value("HKCR\\.html", ""), registry::RegistryValue::text("Tessary.Document"));
}

// /s and /S both silence regedit. Unreadable content and a missing file both end with status 1,
// with no dialog and no output.
TEST_F(StandIns, TheSilentRegistryEditorReportsAFailureOnlyInItsStatus)
{
    write_native(on_c("bad.reg"), "not a registry script");
    EXPECT_EQ(run_program(tool("C:\\WINDOWS\\regedit.exe"), { "/s", "C:\\bad.reg" }, on_c("")).status, 1);
    EXPECT_EQ(run_program(tool("C:\\WINDOWS\\regedit.exe"), { "/S", "missing.reg" }, on_c("")).status, 1);
}

TEST_F(StandIns, TheRegistryEditorAsksBeforeItImports)
{
    write_native(on_c("a.reg"), "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=\"1\"\r\n");
    // Without /s, regedit asks first. Each dialog shows in the output as msgbox, then the title,
    // the text, the buttons and the icon, then "-> " and the answer.
    auto declined = scripted("C:\\WINDOWS\\regedit.exe", { "a.reg" }, "answer no\n");
    EXPECT_EQ(declined.output,
        "msgbox \"Registry Editor\" \"Are you sure you want to add the information in a.reg to the registry?\" yesno "
        "question -> no\n");
    // A "no" answer leaves the registry untouched.
    EXPECT_FALSE(registry::read_registry().key_exists("HKCU\\A"));
    auto accepted = scripted("C:\\WINDOWS\\regedit.exe", { "a.reg" }, "answer yes\n");
    EXPECT_EQ(tessary_testing::lines_of(accepted.output).back(),
        "msgbox \"Registry Editor\" \"Information in a.reg has been successfully entered into the registry.\" ok "
        "information -> ok");
    EXPECT_TRUE(registry::read_registry().key_exists("HKCU\\A"));
}

TEST_F(StandIns, NotepadShowsTheFileWhoseNameIsItsWholeCommandLine)
{
    write_native(on_c("Program files/Brenix HTML Editor/doc/readme.txt"), "Brenix HTML Editor v5.0\r\nline 2");
    // Notepad joins its arguments with single blanks, giving C:\Program files\Brenix HTML
    // Editor\doc\readme.txt. The window caption is the file name followed by " - Notepad".
    auto shown = scripted("C:\\WINDOWS\\system32\\notepad.exe",
        { "C:\\Program", "files\\Brenix", "HTML", "Editor\\doc\\readme.txt" },
        "print Form1.Caption\nprint Form1.Text1.Text\n");
    EXPECT_EQ(shown.output, "readme.txt - Notepad\nBrenix HTML Editor v5.0\r\nline 2\n");
    // Headless, with nobody to read the window, it names the file.
    auto unattended = run_program(tool("C:\\WINDOWS\\notepad.exe"), { "\"C:\\doc\\a b.txt\"" }, on_c(""));
    EXPECT_EQ(unattended.output, "C:\\doc\\a b.txt\n");
}

TEST_F(StandIns, NotepadStartedByAProgramTakesTheCommandTextsTailWhole)
{
    write_native(on_c("My  Folder/read me.txt"), "two blanks");
    // What the program start hands on: the argument vector, and the tail as written.
    auto shown = scripted("C:\\WINDOWS\\system32\\notepad.exe", { "C:\\My", "Folder\\read", "me.txt" },
        "print Form1.Caption\nprint Form1.Text1.Text\n", { "TESSARY_COMMAND_TAIL=C:\\My  Folder\\read me.txt" });
    EXPECT_EQ(shown.output, "read me.txt - Notepad\ntwo blanks\n");
}

TEST_F(StandIns, TheControlRegistrationToolCallsTheLibrarysEntryPoints)
{
    std::filesystem::path output = m_root.path() / "calls.txt";
    std::string environment = "TEST_CONTROL_OUTPUT=" + output.string();
    // velmora.ocx is a copy of the test control, whose entry points report to TEST_CONTROL_OUTPUT.
    write_native(on_c("app/velmora.ocx"), read_native(TEST_CONTROL));
    write_native(on_c("app/empty.ocx"), read_native(TOOLS_FOLDER "/install-stand-ins"));
    write_native(on_c("app/text.ocx"), "not a library");
    std::filesystem::path regsvr32 = tool("C:\\WINDOWS\\system32\\regsvr32.exe");
    // A relative library name is looked up in the working folder, here C:\app.
    EXPECT_EQ(run_program(regsvr32, { "/s", "velmora.ocx" }, on_c("app"), { environment }).status, 0);
    EXPECT_EQ(run_program(regsvr32, { "/u", "/s", "C:\\app\\velmora.ocx" }, on_c(""), { environment }).status, 0);
    // The output file is appended to, so both calls show up, in order.
    EXPECT_EQ(read_native(output), "DllRegisterServer\nDllUnregisterServer\n");
    EXPECT_EQ(run_program(regsvr32, { "/s", "missing.ocx" }, on_c("app")).status, 3);
    // A file that is missing and a file that is not a library both give status 3.
    EXPECT_EQ(run_program(regsvr32, { "/s", "text.ocx" }, on_c("app")).status, 3);
    // Without TEST_CONTROL_OUTPUT the entry point returns -1, and regsvr32 gives status 5.
    EXPECT_EQ(run_program(regsvr32, { "/s", "velmora.ocx" }, on_c("app")).status, 5); // the entry point fails
    // Without /s the failure is shown in a dialog, and each backslash of the path appears doubled
    // in the logged line.
    auto reported = scripted("C:\\WINDOWS\\system32\\regsvr32.exe", { "C:\\app\\velmora.ocx" }, "");
    EXPECT_EQ(reported.output,
        "msgbox \"RegSvr32\" \"DllRegisterServer in C:\\\\app\\\\velmora.ocx failed.\" ok critical -> ok\n");
}

TEST_F(StandIns, TheInstallerPackageHandlerAnswersForThePackage)
{
    auto finished = scripted("C:\\WINDOWS\\system32\\msiexec.exe", { "/i", "plugin\\DhtmlEd.msi" }, "");
    EXPECT_EQ(finished.output,
        "msgbox \"Windows Installer\" \"The components of plugin\\\\DhtmlEd.msi are already part of this system; "
        "nothing needs to be installed.\" ok information -> ok\n");
}

} // namespace
} // namespace platform::tools
