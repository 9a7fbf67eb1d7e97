/*
 * Checks the setup media folder that the build assembles: its file list, its registering script as
 * run by the command interpreter, and a full installation from a copy of it. SetUp copies the
 * media to C:\media in the scratch root and adds the folders and system programs that setup needs.
 * media_bytes and installed_bytes read files back, so each installed copy can be compared byte for
 * byte with its media source.
 */
#include "platform/com/ClassRegistry.h"
#include "platform/com/SelfRegistration.h"
#include "platform/tools/StandIns.h"
#include "tests/installer/InstallerFixture.h"

#include <array>

namespace tessary_testing {
namespace {

// The setup media folder as the build assembles it, installed from a copy.
class SetupMedia : public InstallerTest {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_root.native(k_media));
        std::filesystem::copy(SETUP_MEDIA, m_root.native(k_media), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(m_root.native("C:\\Documents and Settings\\All Users\\Start Menu"));
        std::filesystem::create_directories(m_root.native("C:\\Program files"));
        // Empty files in system32 stand for the programs that setup and the registering script
        // start.
        for (std::string_view program : { "cmd.exe", "notepad.exe", "msiexec.exe" })
            put("C:\\WINDOWS\\system32\\" + std::string(program));
    }

    static constexpr std::string_view k_media = "C:\\media";
    std::string media_bytes(std::string_view path)
    {
        // Media paths are relative, such as "bin\Tessary.bin", and are joined under C:\media
        // before being mapped into the root.
        return read_native(m_root.native(std::string(k_media) + "\\" + std::string(path)));
    }
    std::string installed_bytes(std::string_view path) { return read_native(m_root.native(path)); }
};

TEST_F(SetupMedia, HoldsEveryFileOfTheLayout)
{
    for (std::string_view path : { "setup.exe", "reg.bat", "asycfilt.dll", "COMCAT.DLL", "msvbvm60.dll", "oleaut32.dll",
             "olepro32.dll", "stdole2.tlb", "mod\\comct332.ocx", "mod\\COMDLG32.ocx", "mod\\DHTMLED.OCX",
             "mod\\mscomctl.ocx", "mod\\RICHTX32.ocx", "mod\\rego.bat", "mod\\velmora.ocx", "bin\\Tessary.bin",
             "bin\\loader.bin", "bin\\uninstall.bin", "bin\\ostrevan.bin", "doc\\readme.zip", "doc\\homepage.zip",
             "plugin\\DhtmlEd.msi", "ext\\vantrel32.exe", "ext\\reg\\reg.reg", "ext\\icons\\htmledit.ico" })
        EXPECT_TRUE(exists(std::string(k_media) + "\\" + std::string(path))) << path;
}

// The registering script registers the OS version control from the media, as
// the command interpreter runs it.
TEST_F(SetupMedia, TheRegisteringScriptRegistersTheVersionControl)
{
    platform::tools::install_stand_ins(STAND_INS);
    tessary_test::ProgramRun finished
        = tessary_test::run_program(m_root.native("C:\\WINDOWS\\system32\\cmd.exe"), { "/c", "reg.bat" }, m_root.native(k_media));
    EXPECT_EQ(finished.status, 0) << finished.errors;
    auto entry = platform::com::find_class("os.version");
    ASSERT_TRUE(entry.has_value());
    // Only the file name is compared, so the check does not depend on where the scratch root lies.
    EXPECT_EQ(std::filesystem::path(entry->server).filename(), "velmora.ocx");
}

// The control on the media registers and answers the installation page.
TEST_F(SetupMedia, InstallsFromTheAssembledMedia)
{
    // Registers the control from the copied media itself, so the installation page detects the
    // platform through the media's own control.
    platform::com::register_server(m_root.native(std::string(k_media) + "\\mod\\velmora.ocx").string());
    // These are the page clicks of a full run. List(5) is the sixth progress line, the first line
    // after "Detecting your Platform....".
    write_native(m_root.path() / "test.script",
        "wait 6000\nclick Form2.Command1\nwait 20\nclick Form3.Command1\nwait 9000\n"
        "print Form4.List1.List(5)\nwait 600\nclick Form5.Command1\nclick Form6.Command1\n");
    tessary_test::ProgramRun finished = tessary_test::run_program(m_root.native(std::string(k_media) + "\\setup.exe"), {}, m_root.native(k_media),
        { "FORMS_SCRIPT=" + (m_root.path() / "test.script").string(),
            "TESSARY_WINDOWS_VERSION=6.1.7601.2 Service Pack 1" });
    EXPECT_EQ(finished.status, 0) << finished.errors;
    // The check uses find because the output also holds start lines. Version 6.1 shows as "unknown
    // 6.1".
    EXPECT_NE(finished.output.find("Your System : unknown 6.1\n"), std::string::npos) << finished.output;

    const std::string folder(k_folder);
    const std::string group(k_group);
    // EXPECT_TRUE on == makes a failure report the media path instead of both file contents. The
    // readme and homepage are installed with the .zip bytes unchanged.
    EXPECT_TRUE(installed_bytes(folder + "\\Tessary.exe") == media_bytes("bin\\Tessary.bin")) << "bin\\Tessary.bin";
    EXPECT_TRUE(installed_bytes(folder + "\\uninstall.exe") == media_bytes("bin\\uninstall.bin"))
        << "bin\\uninstall.bin";
    EXPECT_TRUE(installed_bytes(folder + "\\doc\\readme.txt") == media_bytes("doc\\readme.zip")) << "doc\\readme.zip";
    EXPECT_TRUE(installed_bytes(group + "\\Brenix HTML Editor Loader.exe") == media_bytes("bin\\loader.bin"))
        << "bin\\loader.bin";
    EXPECT_TRUE(installed_bytes(group + "\\uninstall.exe") == media_bytes("bin\\ostrevan.bin")) << "bin\\ostrevan.bin";
    EXPECT_TRUE(installed_bytes(group + "\\homepage.html") == media_bytes("doc\\homepage.zip")) << "doc\\homepage.zip";
    EXPECT_TRUE(exists(folder + "\\DHTMLED.OCX"));
    EXPECT_EQ(entry_attributes(), 7);
}

} // namespace
} // namespace tessary_testing
