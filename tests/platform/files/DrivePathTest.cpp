/*
 * Checks how native_path maps drive paths to folders under the root. The drive letter becomes a
 * lower-case folder and backslashes become slashes; empty and dot components drop, and .. is
 * resolved but never climbs above the drive folder. Existing components take their spelling on
 * disk, matched without regard to letter case, beyond ASCII too. Native paths keep their
 * components, and .. stays in them. RootFolderTest saves and restores three environment variables
 * around the checks of root_folder.
 */
#include "platform/files/DrivePath.h"

#include "FilesFixture.h"

#include <filesystem>
#include <optional>
#include <vector>

using platform::files::native_path;
using platform::files::root_folder;

class DrivePathTest : public FilesFixture {};

TEST_F(DrivePathTest, DriveLettersMapToFoldersUnderTheRoot)
{
    struct Case {
        const char* path;
        std::string expected;
    };
    const Case cases[] = {
        {"C:", "/c"},
        {"C:\\", "/c"},
        {"c:/x", "/c/x"},
        {"C:\\Calyra\\preview.html", "/c/Calyra/preview.html"},
        {"D:\\a\\b", "/d/a/b"},
        {"C:\\a\\\\b", "/c/a/b"},
        {"C:\\Program files\\Brenix HTML Editor\\\\Tessary.exe", "/c/Program files/Brenix HTML Editor/Tessary.exe"},
        {"C:\\a\\.\\b\\", "/c/a/b"},
        {"C:\\a\\..\\b", "/c/b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(native_path(c.path), m_root + c.expected) << c.path;
}

TEST_F(DrivePathTest, DrivePathsNeverLeaveTheirDriveFolder)
{
    // Each attempt has more .. than there are components before it; the surplus stops at the drive
    // folder, so all of them end at /c/etc.
    const char* attempts[] = {"C:\\..\\..\\etc", "C:..\\etc", "c:/../../../etc", "C:\\a\\..\\..\\..\\etc", "C:\\.\\..\\etc"};
    for (const char* path : attempts)
        EXPECT_EQ(native_path(path), m_root + "/c/etc") << path;
    EXPECT_EQ(native_path("C:\\.."), m_root + "/c");
}

TEST_F(DrivePathTest, ExistingComponentsComeBackAsWrittenOnDisk)
{
    std::filesystem::create_directories(on_c("Program Files/Brenix"));
    make_file(on_c("Program Files/Brenix/ReadMe.TXT"));

    // Every existing component takes its spelling on disk, the file name included.
    EXPECT_EQ(native_path("c:\\PROGRAM FILES\\brenix\\readme.txt"), on_c("Program Files/Brenix/ReadMe.TXT"));
    // Components that do not exist keep the letters given, below the last one found.
    EXPECT_EQ(native_path("C:\\program files\\NEW\\File.htm"), on_c("Program Files/NEW/File.htm"));
}

TEST_F(DrivePathTest, AnExactMatchWinsOverOtherLetterCases)
{
    make_file(on_c("name"));
    make_file(on_c("NAME"));
    // An exact spelling picks its own file; any other spelling falls back to the rule below.
    EXPECT_EQ(native_path("C:\\name"), on_c("name"));
    EXPECT_EQ(native_path("C:\\NAME"), on_c("NAME"));
    EXPECT_EQ(native_path("C:\\Name"), on_c("NAME"));  // the first in byte order
}

TEST_F(DrivePathTest, LetterCaseIsIgnoredBeyondAscii)
{
    make_file(on_c("Über.txt"));
    // Ü and ü differ beyond ASCII, yet they still match.
    EXPECT_EQ(native_path("C:\\über.TXT"), on_c("Über.txt"));
}

TEST_F(DrivePathTest, NativePathsKeepTheirComponents)
{
    // An empty path stays empty, and a relative path through a missing folder comes back
    // unchanged.
    EXPECT_EQ(native_path(""), "");
    EXPECT_EQ(native_path("/"), "/");
    EXPECT_EQ(native_path(on_c("x/../y")), on_c("x/../y"));
    EXPECT_EQ(native_path(m_root + "/c\\sub\\file.txt"), on_c("sub/file.txt"));
    EXPECT_EQ(native_path("relative/missing-folder-8271/x"), "relative/missing-folder-8271/x");
    EXPECT_EQ(native_path("1:\\x"), "1:/x");  // not a drive letter
}

TEST_F(DrivePathTest, NativePathsFindExistingNamesIgnoringCase)
{
    std::filesystem::create_directories(on_c("mod"));
    make_file(on_c("mod/COMDLG32.ocx"));
    // Inside a native path under the drive folder, existing names are matched ignoring case as
    // with drive paths, and backslashes become slashes.
    EXPECT_EQ(native_path(m_root + "/c/MOD\\comdlg32.OCX"), on_c("mod/COMDLG32.ocx"));
}

class RootFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records each variable's value or its absence; TearDown restores values and unsets those
        // that were absent, so a test leaves the process environment as it found it.
        for (const char* name : {"TESSARY_ROOT", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST_F(RootFolderTest, FollowsTheEnvironment)
{
    setenv("HOME", "/home/someone", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("TESSARY_ROOT", "/srv/tessary", 1);
    // The root variable wins when set, and native_path follows the new root at once.
    EXPECT_EQ(root_folder(), "/srv/tessary");
    EXPECT_EQ(native_path("C:\\x"), "/srv/tessary/c/x");

    unsetenv("TESSARY_ROOT");
    // Without the root variable, the root is a folder inside XDG_DATA_HOME.
    EXPECT_EQ(root_folder(), "/data/tessary");

    // An empty XDG_DATA_HOME counts as unset, so the root falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(root_folder(), "/home/someone/.local/share/tessary");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(root_folder(), "/home/someone/.local/share/tessary");
}
