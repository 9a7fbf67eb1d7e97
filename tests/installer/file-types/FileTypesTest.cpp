/*
 * Tests a registration tool placed on emulated setup media, which the test starts under scripts
 * with C:\media as its current folder. Each test writes the installation entry through the fixture
 * and then runs the tool. From the entry's folder text and a template, the tool writes a registry
 * script and a batch that runs regedit on it, copies the icon, and starts the batch hidden.
 * imported() parses the written script into an empty registry, so the checks see only what that
 * script sets.
 */
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryScript.h"
#include "platform/shell/DocumentHandler.h"
#include "platform/tools/StandIns.h"
#include "tests/installer/InstallerFixture.h"

namespace tessary_testing {
namespace {

constexpr std::string_view k_tool = "C:\\media\\ext\\vantrel32.exe";
constexpr std::string_view k_script = "C:\\Calyra\\ext\\regmod.reg";
constexpr std::string_view k_batch = "C:\\Calyra\\ext\\regrunner.bat";
// The line the tool prints when it starts the batch; printed start lines show every backslash
// doubled.
constexpr std::string_view k_start = "start \"C:\\\\Calyra\\\\ext\\\\regrunner.bat\" hidden";

std::string template_text()
{
    // The template is read from the source tree, both to place on the media and as the base of the
    // expected script.
    return read_native(std::string(TESSARY_SOURCE_DIR) + "/installer/file-types/reg/reg.reg");
}

// The tool on the setup media with its template and icon, the stand-in system
// programs in place.
class FileTypes : public InstallerTest {
protected:
    void SetUp() override
    {
        platform::tools::install_stand_ins(TOOLS_FOLDER);
        place(VANTREL32, k_tool);
        put("C:\\media\\ext\\reg\\reg.reg", template_text());
        place(DOCUMENT_ICON, "C:\\media\\ext\\icons\\htmledit.ico");
    }

    // The current folder is C:\media, as when setup starts ext\vantrel32.exe from its media root.
    tessary_test::ProgramRun run(const std::string& script) { return run_script(m_root.native(k_tool), script, "C:\\media"); }

    // The registry that the written script gives.
    platform::registry::Registry imported()
    {
        platform::registry::Registry registry;
        platform::registry::import_registry_script(registry, read_native(m_root.native(k_script)));
        return registry;
    }
    std::string open_command(const platform::registry::Registry& registry, std::string_view type)
    {
        // An empty value name reads the key's default value. A missing value gives "(none)", so a
        // failed comparison shows a readable string.
        auto value = registry.value("HKCR\\" + std::string(type) + "\\shell\\open\\command", "");
        return value ? value->data : "(none)";
    }
};

TEST_F(FileTypes, BuildsTheScriptAndTheBatchAndStartsTheBatch)
{
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    // Waiting 1000 ms lets the timer start the batch, which prints the start line last.
    tessary_test::ProgramRun finished = run("print Form1.apppath\nprint Form1.icopath\nprint Form1.Label1.Caption\nprint Form1.Image1.Picture\nwait 1000\n");
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output,
        "C:\\\\Program files\\\\Brenix HTML Editor\\\\Tessary.exe\nC:\\\\Calyra\\\\icons\\\\htmledit.ico\n"
        "Brenix New File Format Builder 32\nicon\n"
            + std::string(k_start) + "\n");
    // The batch silently runs the dllcache regedit on the written script.
    EXPECT_EQ(read_native(m_root.native(k_batch)),
        "@echo off \r\nC:\\WINDOWS\\system32\\dllcache\\regedit.exe /s C:\\Calyra\\ext\\regmod.reg");
    std::string expected = template_text();
    // In the .reg file the command is a quoted string whose inner quotes and backslashes are
    // escaped. Each marker is replaced at its first match: "path" with its quotes is 6 characters
    // and does not match inside "path2", which is 7.
    std::string command = "\"\\\"C:\\\\Program files\\\\Brenix HTML Editor\\\\Tessary.exe\\\" \\\"%l\\\"\"";
    expected.replace(expected.find("\"path\""), 6, command);
    expected.replace(expected.find("\"inter\""), 7, "\"C:\\\\Calyra\\\\icons\\\\htmledit.ico\"");
    expected.replace(expected.find("\"path2\""), 7, command);
    EXPECT_EQ(read_native(m_root.native(k_script)), expected);
    EXPECT_EQ(read_native(m_root.native("C:\\Calyra\\icons\\htmledit.ico")), read_native(DOCUMENT_ICON));
    // The tool only reads the entry; its attributes stay 7.
    EXPECT_EQ(entry_attributes(), 7); // read, neither tested nor changed
}

TEST_F(FileTypes, TheScriptOpensEveryDocumentTypeInTheEditor)
{
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    run("wait 1000\n");
    platform::registry::Registry registry = imported();
    // Each extension's default value names a file type. That type must carry both the editor's
    // open command and the icon.
    for (std::string_view extension : { ".html", ".htm", ".hta", ".calyra" }) {
        auto type = registry.value("HKCR\\" + std::string(extension), "");
        ASSERT_TRUE(type) << extension;
        EXPECT_EQ(open_command(registry, type->data), "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"%l\"")
            << extension;
        EXPECT_EQ(registry.value("HKCR\\" + type->data + "\\DefaultIcon", "")->data, "C:\\Calyra\\icons\\htmledit.ico");
    }
}

TEST_F(FileTypes, TheBatchItStartsRegistersTheTypesSoThatTheShellOpensThemInTheEditor)
{
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    // The tool only starts the batch, so the test runs it through cmd /c itself, as the system
    // would. The shell lookup then resolves through the registry that regedit filled.
    ASSERT_EQ(run("wait 1000\n").output, std::string(k_start) + "\n");
    // What the system does with the start: the command interpreter runs the batch.
    tessary_test::ProgramRun batch = tessary_test::run_program(m_root.native("C:\\WINDOWS\\system32\\cmd.exe"), { "/c", std::string(k_batch) },
        m_root.native("C:\\media"));
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(platform::shell::document_command("C:\\My pages\\index.htm"),
        "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"C:\\My pages\\index.htm\"");
    // An upper-case extension still resolves to the editor's command.
    EXPECT_EQ(platform::shell::document_command("site.CALYRA"),
        "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"site.CALYRA\"");
}

TEST_F(FileTypes, TheEditorsPathFollowsTheEntrysText)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { "D:\\", "D:\\\\Tessary.exe" },
        { "NoBackslash", "NoBackslashTessary.exe" },
        { "C:\\Path2\\Inter\\path\\", "C:\\\\Path2\\\\Inter\\\\path\\\\Tessary.exe" },
        { "C:\\\\twice\\", "C:\\\\\\\\twice\\\\Tessary.exe" },
        { "C:\\Café\\", "C:\\\\Café\\\\Tessary.exe" },
    };
    for (const auto& [entry, apppath] : cases) {
        write_entry(entry);
        EXPECT_EQ(run("print Form1.apppath\n").output, apppath + "\n") << entry;
    }
}

// An entry of a megabyte of backslashes (bench/installer measures the time).
TEST_F(FileTypes, EveryBackslashOfALongEntryIsDoubled)
{
    // A 1 MiB run of backslashes gives 2 MiB of backslashes followed by Tessary.exe.
    write_entry(std::string(1024 * 1024, '\\'));
    EXPECT_EQ(run("print Form1.apppath\n").output, std::string(2 * 1024 * 1024, '\\') + "Tessary.exe\n");
}

TEST_F(FileTypes, AFolderNamedLikeTheMarkersLeavesTheTemplatesMarkersToBeReplaced)
{
    // The folder contains the words inter and path2. They must come through unchanged while the
    // template's own markers still get replaced.
    write_entry("C:\\inter\\path2\\");
    run("wait 1000\n");
    platform::registry::Registry registry = imported();
    std::string command = "\"C:\\inter\\path2\\Tessary.exe\" \"%l\"";
    EXPECT_EQ(open_command(registry, "Tessary.Document"), command);
    EXPECT_EQ(open_command(registry, "Tessary.Project"), command);
    EXPECT_EQ(registry.value("HKCR\\Tessary.Document\\DefaultIcon", "")->data, "C:\\Calyra\\icons\\htmledit.ico");
}

// A hand-edited entry can neither add lines to the script nor split the open
// command: its double quotes and line ends are dropped, so the command stays the
// editor's path in double quotes and "%l" in double quotes.
TEST_F(FileTypes, AFolderNameCannotAddLinesToTheScriptNorSplitTheOpenCommand)
{
    // Double quotes, CR and LF are dropped from the entry and all else is kept. A fully quoted
    // folder therefore gives the plain folder.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "C:\\a\"b\r\n[HKEY_LOCAL_MACHINE\\Injected]\r\n@=\"x\\", "C:\\ab[HKEY_LOCAL_MACHINE\\Injected]@=x\\" },
        { "C:\\Tools\" \"--evil\" \"\\", "C:\\Tools --evil \\" },
        { "\"C:\\Program files\\Brenix HTML Editor\\\"", "C:\\Program files\\Brenix HTML Editor\\" },
    };
    for (const auto& [entry, folder] : cases) {
        write_entry(entry);
        run("wait 1000\n");
        platform::registry::Registry registry = imported();
        // The line ends in the first case must not yield a key of their own.
        EXPECT_FALSE(registry.key_exists("HKLM\\Injected"));
        for (std::string_view type : { "Tessary.Document", "Tessary.Project" })
            EXPECT_EQ(open_command(registry, type), "\"" + folder + "Tessary.exe\" \"%l\"") << entry;
    }
}

TEST_F(FileTypes, AMissingEntryLeavesTheEditorsNameAlone)
{
    // With no entry, apppath is the bare name, and the batch is still started.
    tessary_test::ProgramRun finished = run("print Form1.apppath\nwait 1000\n");
    EXPECT_EQ(finished.output, "Tessary.exe\n" + std::string(k_start) + "\n");
    EXPECT_EQ(open_command(imported(), "Tessary.Document"), "\"Tessary.exe\" \"%l\"");
}

TEST_F(FileTypes, AMissingTemplateEndsTheToolBeforeAnythingIsMade)
{
    // Without the template the tool shows a critical message box and ends with status 0, before
    // the work folder exists.
    std::filesystem::remove(m_root.native("C:\\media\\ext\\reg\\reg.reg"));
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    tessary_test::ProgramRun finished = run("wait 5000\n");
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output,
        "msgbox \"Brenix New File Format Builder 32\" \"Cannot load Windows Registry binary values.\" ok critical -> "
        "ok\n");
    EXPECT_FALSE(exists("C:\\Calyra"));
}

TEST_F(FileTypes, WaitsWhileNeitherFileCouldBeWritten)
{
    // A plain file named C:\Calyra keeps the work folder from being made. After 5 s the form is
    // still shown and its timer still enabled, so the tool keeps trying.
    put("C:\\Calyra", "a file where the work folder belongs");
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    tessary_test::ProgramRun finished = run("wait 5000\nprint Form1.Visible\nprint Form1.Timer1.Enabled\n");
    EXPECT_EQ(finished.output, "True\nTrue\n");
}

TEST_F(FileTypes, ABatchThatCannotBeStartedEndsTheToolWithTheErrorReport)
{
    // Without the command interpreter the start fails. The run-time error box ends the tool with
    // status 1.
    std::filesystem::remove(m_root.native("C:\\WINDOWS\\system32\\cmd.exe"));
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    tessary_test::ProgramRun finished = run("wait 1000\nprint Form1.Visible\n");
    EXPECT_EQ(finished.status, 1);
    EXPECT_EQ(finished.output,
        "msgbox \"Brenix New File Format Builder 32\" \"Run-time error '53':\\n\\nFile not found\" ok critical -> "
        "ok\n");
}

TEST_F(FileTypes, TheBatchStartsAtTheFirstTickAfterTheLoad)
{
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    // At 999 ms nothing has been started and the form is still shown. The other tests wait 1000 ms
    // to see the start.
    EXPECT_EQ(run("wait 999\nprint Form1.Visible\n").output, "True\n");
}

} // namespace
} // namespace tessary_testing
