/*
 * Tests the attribute flags kept for drive paths and native paths. set_attributes and
 * get_attributes accept any letter case of a file's name, keep only the three low flag bits and
 * add the directory flag for folders. The flags change how other file calls behave: file_exists
 * and find_file skip hidden or system entries and folders, delete_file refuses protected or
 * read-only files, and a file without write permission on disk reads as read-only. The tests use
 * on_c to name places in the folder holding drive C, and error_of to capture error numbers.
 */
#include "platform/files/Attributes.h"

#include "platform/files/FileContent.h"
#include "platform/files/FileOperations.h"
#include "platform/files/FileSearch.h"
#include "FilesFixture.h"

#include <filesystem>
#include <sys/stat.h>

using namespace platform::files;
namespace error_number = platform::error_number;

class AttributesTest : public FilesFixture {};

TEST_F(AttributesTest, FlagsAreStoredWhateverLetterCaseNamesTheFile)
{
    write_file("C:\\HtmlPath.bin", "x");
    // Each call replaces the previous flags; 0 clears them all.
    for (int value : {1, 2, 4, 7, 3, 0}) {
        set_attributes("c:\\htmlpath.BIN", value);
        EXPECT_EQ(get_attributes("C:\\HTMLPATH.bin"), value);
    }
    set_attributes("C:\\htmlpath.bin", 7 | 16 | 32);  // only the three flags are kept
    EXPECT_EQ(get_attributes("C:\\htmlpath.bin"), 7);
}

TEST_F(AttributesTest, FoldersReportTheDirectoryFlag)
{
    std::filesystem::create_directory(on_c("Calyra"));
    // The directory flag comes from the folder itself, so it stays alongside any flags that are
    // set.
    EXPECT_EQ(get_attributes("C:\\calyra"), attribute::directory);
    set_attributes("C:\\calyra", attribute::hidden);
    EXPECT_EQ(get_attributes("C:\\Calyra"), attribute::directory | attribute::hidden);
}

TEST_F(AttributesTest, AFileWithoutWritePermissionIsReadOnly)
{
    write_file("C:\\plain.txt", "x");
    // Removing write permission on disk is enough for get_attributes to report read_only, with no
    // stored flag.
    chmod(on_c("plain.txt").c_str(), 0444);
    EXPECT_EQ(get_attributes("C:\\plain.txt"), attribute::read_only);
    EXPECT_TRUE(is_read_only(on_c("plain.txt")));

    // Setting normal restores write permission, which the final write_file needs in order to
    // succeed.
    set_attributes("C:\\plain.txt", attribute::normal);
    EXPECT_EQ(get_attributes("C:\\plain.txt"), attribute::normal);
    write_file("C:\\plain.txt", "writable again");
}

TEST_F(AttributesTest, NativeFilesKeepFlagsToo)
{
    const std::string outside = m_root + "/outside.txt";
    make_file(outside);
    // A path outside the drive folders also keeps flags, and with system set file_exists no longer
    // sees it.
    set_attributes(outside, attribute::system);
    EXPECT_EQ(get_attributes(outside), attribute::system);
    EXPECT_FALSE(file_exists(outside));
}

TEST_F(AttributesTest, MissingFilesFail)
{
    EXPECT_EQ(error_of([] { get_attributes("C:\\htmlpath.bin"); }), error_number::file_not_found);
    EXPECT_EQ(error_of([] { set_attributes("C:\\htmlpath.bin", 7); }), error_number::file_not_found);
    // A missing file gives file_not_found; a missing folder in its path gives path_not_found.
    EXPECT_EQ(error_of([] { set_attributes("C:\\nowhere\\htmlpath.bin", 0); }), error_number::path_not_found);
}

TEST_F(AttributesTest, TheExistenceTestSkipsHiddenSystemAndFolders)
{
    write_file("C:\\Entry.bin", "x");
    std::filesystem::create_directory(on_c("folder"));
    struct Case {
        int attributes;
        bool found;
    };
    // Read-only still counts as existing; hidden, system or all three hide the file from both
    // calls. When found, find_file returns the spelling on disk, Entry.bin.
    const Case cases[] = {{0, true}, {attribute::read_only, true}, {attribute::hidden, false}, {attribute::system, false}, {7, false}};
    for (const Case& c : cases) {
        set_attributes("C:\\entry.bin", c.attributes);
        EXPECT_EQ(file_exists("C:\\ENTRY.BIN"), c.found) << c.attributes;
        EXPECT_EQ(find_file("C:\\ENTRY.BIN"), c.found ? "Entry.bin" : "") << c.attributes;
    }
    EXPECT_FALSE(file_exists("C:\\folder"));
    EXPECT_FALSE(file_exists("C:\\missing.bin"));
    EXPECT_FALSE(file_exists("C:\\no folder\\missing.bin"));
}

// The installation entry's protocol: protected at rest, unprotected before each test or delete.
TEST_F(AttributesTest, AProtectedEntryIsInvisibleAndCannotBeDeleted)
{
    write_file("C:\\htmlpath.bin", "C:\\Program files\\Brenix HTML Editor\\");
    set_attributes("C:\\htmlpath.bin", 7);
    EXPECT_FALSE(file_exists("C:\\htmlpath.bin"));
    // With all three flags the file is invisible, so delete reports not found rather than access
    // denied.
    EXPECT_EQ(error_of([] { delete_file("C:\\htmlpath.bin"); }), error_number::file_not_found);
    set_attributes("C:\\htmlpath.bin", attribute::read_only);
    EXPECT_TRUE(file_exists("C:\\htmlpath.bin"));
    // Read-only alone makes the file visible but still not deletable.
    EXPECT_EQ(error_of([] { delete_file("C:\\htmlpath.bin"); }), error_number::path_file_access);
    set_attributes("C:\\htmlpath.bin", 0);
    delete_file("C:\\htmlpath.bin");
    EXPECT_FALSE(std::filesystem::exists(on_c("htmlpath.bin")));
    // Deleting the file drops its flags too, so setting them fails.
    EXPECT_EQ(error_of([] { set_attributes("C:\\htmlpath.bin", 7); }), error_number::file_not_found);
}

TEST_F(AttributesTest, TheFlagsLiveOutsideTheDriveFolder)
{
    write_file("C:\\entry.bin", "x");
    set_attributes("C:\\entry.bin", 7);
    std::vector<std::string> names;
    // Only the file itself lists in the drive folder, so the flags are stored elsewhere.
    for (const auto& entry : std::filesystem::directory_iterator(on_c("")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"entry.bin"});
}
