/*
 * Tests read_file, write_file and save_file on drive paths such as C:\name, which resolve
 * case-insensitively into the drive folder that FilesFixture makes under a fresh temporary root.
 * The checks cover bytes coming back unchanged, an existing file keeping its stored name,
 * attributes and permission bits, and the error number each refusal carries. save_file writes
 * through a temporary file beside the target, so the later tests list the drive folder to prove
 * that failed, concurrent or killed saves leave only the target behind.
 */
#include "platform/files/FileContent.h"

#include "platform/files/Attributes.h"
#include "FilesFixture.h"
#include "tests/support/FileSystemLimits.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform::files;
namespace error_number = platform::error_number;

class FileContentTest : public FilesFixture {};

TEST_F(FileContentTest, WriteThenReadGivesTheBytesBack)
{
    // The literal has 13 characters (4 + 2 + 1 + 2 + 4), so the explicit length 14 also takes its
    // terminating NUL; the string keeps the embedded NUL and ends in one.
    const std::string bytes("line\r\n\0\xff\xfe end", 14);
    write_file("C:\\entry.bin", bytes);
    // The lower-case drive, the upper-case name and the forward slash all reach the file written
    // above.
    EXPECT_EQ(read_file("c:/ENTRY.BIN"), bytes);
    EXPECT_EQ(read_file(on_c("entry.bin")), bytes);
}

TEST_F(FileContentTest, WriteReplacesTheWholeFile)
{
    write_file("C:\\page.htm", "a long first content");
    // The other case names the existing page.htm, so the file is shortened in place; the exists
    // check below proves no PAGE.HTM appeared beside it.
    write_file("C:\\PAGE.HTM", "short");
    EXPECT_EQ(read_file("C:\\page.htm"), "short");
    EXPECT_FALSE(std::filesystem::exists(on_c("PAGE.HTM")));
    // An empty write leaves a zero-length file, not a missing one.
    write_file("C:\\page.htm", "");
    EXPECT_EQ(read_file("C:\\page.htm"), "");
}

TEST_F(FileContentTest, FailuresCarryTheExpectedNumbers)
{
    std::filesystem::create_directory(on_c("folder"));
    // A missing last component gives file_not_found, while a missing folder before it gives
    // path_not_found.
    EXPECT_EQ(error_of([] { read_file("C:\\missing.txt"); }), error_number::file_not_found);
    EXPECT_EQ(error_of([] { read_file("C:\\no folder\\missing.txt"); }), error_number::path_not_found);
    // A directory is neither read nor written; both fail with path_file_access.
    EXPECT_EQ(error_of([] { read_file("C:\\folder"); }), error_number::path_file_access);
    EXPECT_EQ(error_of([] { write_file("C:\\no folder\\new.txt", "x"); }), error_number::path_not_found);
    EXPECT_EQ(error_of([] { write_file("C:\\folder", "x"); }), error_number::path_file_access);
}

TEST_F(FileContentTest, ReadOnlyFilesAreNotWritten)
{
    write_file("C:\\locked.txt", "kept");
    // The layer's read_only attribute alone must refuse the write, even through the differently
    // cased LOCKED.txt.
    set_attributes("C:\\locked.txt", attribute::read_only);
    EXPECT_EQ(error_of([] { write_file("C:\\LOCKED.txt", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(read_file("C:\\locked.txt"), "kept");

    write_file("C:\\unwritable.txt", "kept");
    // Here the refusal comes from native permission bits instead of the attribute, and gives the
    // same number.
    chmod(on_c("unwritable.txt").c_str(), 0444);
    EXPECT_EQ(error_of([] { write_file("C:\\unwritable.txt", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(read_file("C:\\unwritable.txt"), "kept");
}

TEST_F(FileContentTest, WritingKeepsTheAttributesOfAnExistingFile)
{
    write_file("C:\\hidden.txt", "a");
    set_attributes("C:\\hidden.txt", attribute::hidden);
    // Rewriting an existing file must not reset its attributes to normal.
    write_file("C:\\hidden.txt", "b");
    EXPECT_EQ(get_attributes("C:\\hidden.txt"), attribute::hidden);
}

TEST_F(FileContentTest, ANewFileStartsWithoutTheFlagsOfAFormerOne)
{
    write_file("C:\\htmlpath.bin", "a");
    set_attributes("C:\\htmlpath.bin", 7);
    std::filesystem::remove(on_c("htmlpath.bin"));  // removed behind the layer's back
    // The native removal ended the old file, so this write makes a new one whose attributes are
    // normal, not the raw flags set before.
    write_file("C:\\htmlpath.bin", "b");
    EXPECT_EQ(get_attributes("C:\\htmlpath.bin"), attribute::normal);
}

// Only regular files are read, and nothing waits: a named pipe without a writer
// and a device are refused at once.
TEST_F(FileContentTest, OnlyRegularFilesAreRead)
{
    // ASSERT stops the test if the FIFO cannot be made, since the checks below need it.
    ASSERT_EQ(mkfifo(on_c("pipe.html").c_str(), 0600), 0);
    EXPECT_EQ(error_of([] { read_file("C:\\pipe.html"); }), error_number::path_file_access);
    // A native path outside the drives is taken as given, and refused because it names a device.
    EXPECT_EQ(error_of([] { read_file("/dev/zero"); }), error_number::path_file_access);
}

class SaveFileTest : public FilesFixture {
protected:
    // The names in the drive folder of C:.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        // The drive folder is listed natively, so temporary files the layer leaves behind show up
        // too.
        for (const auto& entry : std::filesystem::directory_iterator(m_root + "/c"))
            found.push_back(entry.path().filename().string());
        // Sorted so comparisons with expected lists do not depend on directory order.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(SaveFileTest, ReplacesTheContentAndKeepsPermissionBitsAndAttributes)
{
    // make_file writes natively, so the layer has seen no earlier write of this file.
    make_file(on_c("page.html"), "a long previous content");
    chmod(on_c("page.html").c_str(), 0640);
    set_attributes("C:\\page.html", attribute::hidden);
    save_file("C:\\PAGE.html", "new");
    EXPECT_EQ(read_file("C:\\page.html"), "new");
    struct stat info {};
    stat(on_c("page.html").c_str(), &info);
    // The 07777 mask drops the file type; 0640 shows the old mode was carried to the file that
    // replaced it.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(get_attributes("C:\\page.html"), attribute::hidden);
    EXPECT_EQ(names(), std::vector<std::string> { "page.html" });
}

TEST_F(SaveFileTest, ANewFileGetsTheUsualPermissionBits)
{
    // With a 022 mask a new file must come out as 0644; the old mask is put back at once so other
    // tests are unaffected.
    mode_t previous = umask(022);
    save_file("C:\\new.html", "new");
    umask(previous);
    struct stat info {};
    stat(on_c("new.html").c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(SaveFileTest, FollowsSymbolicLinksAndKeepsThem)
{
    std::filesystem::create_directory(on_c("real"));
    make_file(on_c("real/page.html"), "previous");
    // Link targets are relative to the link's folder, so both resolve inside the drive folder.
    std::filesystem::create_symlink("real/page.html", on_c("link.html"));
    // This target does not exist yet; the save must create it rather than put a regular file in
    // place of the link.
    std::filesystem::create_symlink("real/fresh.html", on_c("dangling.html"));
    save_file("C:\\link.html", "through the link");
    save_file("C:\\dangling.html", "made through the link");
    EXPECT_TRUE(std::filesystem::is_symlink(on_c("link.html")));
    EXPECT_EQ(read_file("C:\\real\\page.html"), "through the link");
    EXPECT_TRUE(std::filesystem::is_symlink(on_c("dangling.html")));
    EXPECT_EQ(read_file("C:\\real\\fresh.html"), "made through the link");
}

TEST_F(SaveFileTest, RefusalsLeaveEverythingAsItWas)
{
    make_file(on_c("locked.html"), "kept");
    set_attributes("C:\\locked.html", attribute::read_only);
    std::filesystem::create_directory(on_c("folder.html"));
    ASSERT_EQ(mkfifo(on_c("pipe.html").c_str(), 0600), 0);
    // Each refusal comes before anything is written: read-only, a directory and a FIFO give
    // path_file_access, a missing folder path_not_found.
    EXPECT_EQ(error_of([] { save_file("C:\\locked.html", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(error_of([] { save_file("C:\\folder.html", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(error_of([] { save_file("C:\\pipe.html", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(error_of([] { save_file("C:\\gone\\page.html", "lost"); }), error_number::path_not_found);
    EXPECT_EQ(read_file("C:\\locked.html"), "kept");
    // Only the three prepared entries remain: no temporary file is left, and gone is not made.
    EXPECT_EQ(names(), (std::vector<std::string> { "folder.html", "locked.html", "pipe.html" }));
}

TEST_F(SaveFileTest, AWriteThatFailsLeavesThePreviousFileAndNothingBesideIt)
{
    make_file(on_c("page.html"), "previous");
    {
        // The limit lasts only for this block, so the checks after it are unaffected; 100000 bytes
        // overrun 4096 and the save must fail.
        tessary_test::FileSizeLimit limit(4096);
        EXPECT_EQ(error_of([] { save_file("C:\\page.html", std::string(100000, 'x')); }),
            error_number::path_file_access);
    }
    // The old content survives because the new bytes went to a temporary file, and names() shows
    // that file removed.
    EXPECT_EQ(read_file("C:\\page.html"), "previous");
    EXPECT_EQ(names(), std::vector<std::string> { "page.html" });
}

TEST_F(SaveFileTest, AFullDiskSaysSo)
{
    // When no small file system can be mounted the test is skipped, not failed.
    tessary_test::SmallDisk disk(on_c("full"));
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    make_file(on_c("full/page.html"), "previous");
    // 200000 bytes do not fit the small disk, so the save reports disk_full rather than
    // path_file_access.
    EXPECT_EQ(error_of([] { save_file("C:\\full\\page.html", std::string(200000, 'x')); }), error_number::disk_full);
    EXPECT_EQ(read_file("C:\\full\\page.html"), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(on_c("full")), {}), 1);
}

// Two saves of one file at once never share a temporary file: the file ends as
// one of them wrote it, whole, and nothing is left beside it.
TEST_F(SaveFileTest, TwoSavesAtOnceEachWriteTheirOwnWholePage)
{
    // Different lengths make a mixed or cut-off result easy to tell from either whole page.
    const std::string first(50000, 'a'), second(70000, 'b');
    auto saves = [](const std::string& page) {
        for (int i = 0; i < 50; ++i)
            save_file("C:\\page.html", page);
    };
    // Each thread saves the same file 50 times, so the saves overlap many times.
    std::thread one(saves, first), two(saves, second);
    one.join();
    two.join();
    std::string content = read_file("C:\\page.html");
    EXPECT_TRUE(content == first || content == second);
    EXPECT_EQ(names(), std::vector<std::string> { "page.html" });
}

// A save that ends with its process (here: killed by the signal of a write past
// the file-size limit) leaves its temporary file; the next save of that file
// removes it. A temporary file of a process that still runs stays, and so do
// those of other files and names that only look alike.
TEST_F(SaveFileTest, RemovesTheTemporaryFilesOfSavesWhoseProcessIsGone)
{
    make_file(on_c("page.html"), "previous");
    // The child makes the save that dies; the parent only waits for it and inspects what is left.
    pid_t killed = fork();
    if (killed == 0) {
        rlimit none {};
        // A zero core limit keeps the killed child from writing a core dump.
        setrlimit(RLIMIT_CORE, &none);
        rlimit small { 4096, 4096 };
        setrlimit(RLIMIT_FSIZE, &small);
        // With a 4096-byte size limit and SIGXFSZ at its default action, the write past the limit
        // kills the child, so the save never cleans up after itself.
        std::signal(SIGXFSZ, SIG_DFL);
        save_file("C:\\page.html", std::string(100000, 'x'));
        // Reached only if the save did not kill the child; WIFSIGNALED below then fails the test.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> left = names();
    ASSERT_EQ(left.size(), 2u);
    // A temporary name is the target name, .~, the process id and a dash, then a suffix, so it
    // sorts after page.html.
    EXPECT_TRUE(left[1].starts_with("page.html.~" + std::to_string(killed) + "-")) << left[1];

    // Same pattern with this test's own process id: that process still runs, so the file must
    // stay.
    const std::string running = "page.html.~" + std::to_string(getpid()) + "-0badf00d";
    // The killed child's pattern for a different target, which a save of page.html must leave
    // alone.
    const std::string other_file = "other.html.~" + std::to_string(killed) + "-0badf00d";
    // Names that only look alike: no process id, no dash, or an extension after the suffix.
    for (const std::string& name : { running, other_file, std::string("page.html.~save"),
             std::string("page.html.~0badf00d"), "page.html.~" + std::to_string(killed) + "-0badf00d.bak" })
        make_file(on_c(name));
    // This save is the one that removes the killed child's leftover temporary file.
    save_file("C:\\page.html", "new");
    EXPECT_EQ(read_file("C:\\page.html"), "new");
    std::vector<std::string> expected { other_file, "page.html", "page.html.~" + std::to_string(killed) + "-0badf00d.bak",
        "page.html.~0badf00d", running, "page.html.~save" };
    std::sort(expected.begin(), expected.end());
    // Of the leftovers, only the killed child's temporary file for page.html is gone.
    EXPECT_EQ(names(), expected);
}
