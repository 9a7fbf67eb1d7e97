/*
 * Tests find_program, which turns a program name into the native path of the file the system would
 * run, or an empty string, and tests is_batch_file. SetUp builds a C: tree with programs in
 * C:\media, C:\WINDOWS\system32 and C:\WINDOWS, and makes C:\media current. TearDown restores the
 * old folder.
 */
#include "platform/shell/ProgramSearch.h"

#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace platform::shell {
namespace {

using tessary_testing::write_native;

class ProgramSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        write_native(m_root.path() / "c/media/ext/vantrel32.exe", "x");
        write_native(m_root.path() / "c/media/reg.bat", "x");
        write_native(m_root.path() / "c/media/tool.exe", "media");
        write_native(m_root.path() / "c/WINDOWS/system32/notepad.exe", "x");
        write_native(m_root.path() / "c/WINDOWS/system32/tool.exe", "system");
        write_native(m_root.path() / "c/WINDOWS/system32/dllcache/regedit.exe", "x");
        write_native(m_root.path() / "c/WINDOWS/regedit.exe", "x");
        write_native(m_root.path() / "c/Program files/Brenix HTML Editor/Tessary.exe", "x");
        // A folder with a program's name must never be taken for a program.
        std::filesystem::create_directories(m_root.path() / "c/WINDOWS/system32/folder.exe");
        std::filesystem::current_path(m_root.path() / "c/media");
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    // Gives the native path of a path relative to the C: folder, for the expected values.
    std::string on_c(const std::string& relative) { return (m_root.path() / "c" / relative).string(); }

    tessary_testing::TemporaryRoot m_root;
    std::filesystem::path m_previous;
};

TEST_F(ProgramSearch, FindsProgramsWhereTheSystemLooks)
{
    // Names match without regard to case, and a missing extension is supplied, so reg finds
    // reg.bat and Notepad finds notepad.exe. regedit is found in WINDOWS, since dllcache is not
    // searched. Drive paths with a doubled backslash or forward slashes resolve too.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "ext\\vantrel32.exe", "media/ext/vantrel32.exe" },
        { "EXT\\VANTREL32", "media/ext/vantrel32.exe" },
        { "reg.bat", "media/reg.bat" },
        { "reg", "media/reg.bat" },
        { "tool.exe", "media/tool.exe" }, // the current folder comes first
        { "notepad.exe", "WINDOWS/system32/notepad.exe" },
        { "Notepad", "WINDOWS/system32/notepad.exe" },
        { "regedit", "WINDOWS/regedit.exe" },
        { "C:\\WINDOWS\\system32\\dllcache\\regedit.exe", "WINDOWS/system32/dllcache/regedit.exe" },
        { "C:\\Program files\\Brenix HTML Editor\\\\Tessary.exe", "Program files/Brenix HTML Editor/Tessary.exe" },
        { "c:/program files/brenix html editor/tessary", "Program files/Brenix HTML Editor/Tessary.exe" },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(find_program(name), on_c(expected)) << name;
}

TEST_F(ProgramSearch, GivesNothingForMissingProgramsAndFolders)
{
    // Subfolders of the current folder are not searched, so vantrel32.exe alone misses ext. An
    // absolute path must exist as given, and reg.bat.exe is not cut back to reg.bat.
    for (std::string_view name : { "", "missing.exe", "ext\\missing.exe", "folder.exe", "vantrel32.exe",
             "C:\\WINDOWS\\notepad.exe", "reg.bat.exe" })
        EXPECT_EQ(find_program(name), "") << name;
}

TEST(BatchFile, IsToldByItsExtension)
{
    // Only the extension decides, in any case: .bat and .cmd count, and a bare name "bat" has no
    // extension.
    EXPECT_TRUE(is_batch_file("C:\\Calyra\\ext\\regrunner.bat"));
    EXPECT_TRUE(is_batch_file("RUN.CMD"));
    EXPECT_FALSE(is_batch_file("regedit.exe"));
    EXPECT_FALSE(is_batch_file("bat"));
}

} // namespace
} // namespace platform::shell
