/*
 * Tests delete_file, copy_file, file_length and replace_file on drive paths that resolve
 * case-insensitively into the fixture's drive folder. The checks cover the error number of each
 * refusal, that attributes and permission bits follow the source on a copy but stay with the
 * target on a replace, that a differently cased destination writes the existing file, and that a
 * deleted file's attributes are not kept for a later file of that name.
 */
#include "platform/files/FileOperations.h"

#include "platform/files/Attributes.h"
#include "platform/files/FileContent.h"
#include "FilesFixture.h"

#include <filesystem>
#include <sys/stat.h>

using namespace platform::files;
namespace error_number = platform::error_number;

class FileOperationsTest : public FilesFixture {};

TEST_F(FileOperationsTest, DeleteFailures)
{
    std::filesystem::create_directory(on_c("folder"));
    EXPECT_EQ(error_of([] { delete_file("C:\\missing.txt"); }), error_number::file_not_found);
    EXPECT_EQ(error_of([] { delete_file("C:\\nowhere\\missing.txt"); }), error_number::path_not_found);
    // A folder counts as no file at all here, giving file_not_found rather than the
    // path_file_access that read and write give.
    EXPECT_EQ(error_of([] { delete_file("C:\\folder"); }), error_number::file_not_found);
    write_file("C:\\unwritable.txt", "x");
    chmod(on_c("unwritable.txt").c_str(), 0444);
    // Linux would unlink the file whatever its own mode, so this refusal comes from the layer
    // checking the 0444 bits itself.
    EXPECT_EQ(error_of([] { delete_file("C:\\unwritable.txt"); }), error_number::path_file_access);
}

TEST_F(FileOperationsTest, DeleteForgetsTheFlags)
{
    write_file("C:\\a.txt", "x");
    // Read-only is set and cleared again so the delete is allowed; the delete then goes through a
    // differently cased name.
    set_attributes("C:\\a.txt", attribute::read_only);
    set_attributes("C:\\a.txt", attribute::normal);
    delete_file("C:\\A.TXT");
    // Made natively, so only attributes left from the deleted file could make it anything but
    // normal.
    make_file(on_c("a.txt"));
    EXPECT_EQ(get_attributes("C:\\a.txt"), attribute::normal);
}

TEST_F(FileOperationsTest, CopyReplacesAFileOfTheSameName)
{
    std::filesystem::create_directory(on_c("media"));
    write_file("C:\\media\\Tessary.bin", "program");
    write_file("C:\\Tessary.exe", "an older and longer program");
    // Both names differ in case from the stored ones; the copy overwrites the existing destination
    // in place and leaves the source as it was.
    copy_file("C:\\MEDIA\\tessary.bin", "C:\\tessary.EXE");
    EXPECT_EQ(read_file("C:\\Tessary.exe"), "program");
    EXPECT_FALSE(std::filesystem::exists(on_c("tessary.EXE")));
    EXPECT_EQ(read_file("C:\\media\\Tessary.bin"), "program");
}

TEST_F(FileOperationsTest, CopyTakesTheSourceFlags)
{
    write_file("C:\\source.txt", "x");
    set_attributes("C:\\source.txt", attribute::hidden);
    copy_file("C:\\source.txt", "C:\\copy.txt");
    EXPECT_EQ(get_attributes("C:\\copy.txt"), attribute::hidden);
}

TEST_F(FileOperationsTest, CopyKeepsThePermissionBits)
{
    // Reads the native mode masked to permission and special bits.
    auto mode_of = [this](const std::string& name) {
        struct stat info {};
        stat(on_c(name).c_str(), &info);
        return info.st_mode & 07777;
    };
    write_file("C:\\loader.bin", "program");
    chmod(on_c("loader.bin").c_str(), 0750);
    write_file("C:\\readme.zip", "text");
    chmod(on_c("readme.zip").c_str(), 0640);
    copy_file("C:\\loader.bin", "C:\\Loader.exe");
    EXPECT_EQ(mode_of("Loader.exe"), 0750u);
    // Copying over an existing file takes the source's 0640, not the target's 0750.
    copy_file("C:\\readme.zip", "C:\\Loader.exe"); // over the program
    EXPECT_EQ(mode_of("Loader.exe"), 0640u);
    // 04755 sets setuid on the source, which the copy must drop, leaving 0755.
    chmod(on_c("loader.bin").c_str(), 04755);
    copy_file("C:\\loader.bin", "C:\\setuid.exe");
    EXPECT_EQ(mode_of("setuid.exe"), 0755u); // never more than the permission bits
}

TEST_F(FileOperationsTest, CopyFailures)
{
    write_file("C:\\source.txt", "x");
    write_file("C:\\locked.txt", "kept");
    set_attributes("C:\\locked.txt", attribute::read_only);
    std::filesystem::create_directory(on_c("folder"));
    EXPECT_EQ(error_of([] { copy_file("C:\\missing.txt", "C:\\copy.txt"); }), error_number::file_not_found);
    EXPECT_EQ(error_of([] { copy_file("C:\\source.txt", "C:\\nowhere\\copy.txt"); }), error_number::path_not_found);
    EXPECT_EQ(error_of([] { copy_file("C:\\source.txt", "C:\\locked.txt"); }), error_number::path_file_access);
    EXPECT_EQ(error_of([] { copy_file("C:\\source.txt", "C:\\folder"); }), error_number::path_file_access);
    // Copying a file onto itself under another case fails with permission_denied, and the source
    // keeps its content.
    EXPECT_EQ(error_of([] { copy_file("C:\\source.txt", "C:\\SOURCE.TXT"); }), error_number::permission_denied);
    EXPECT_EQ(read_file("C:\\source.txt"), "x");
    EXPECT_EQ(read_file("C:\\locked.txt"), "kept");
}

TEST_F(FileOperationsTest, FileLength)
{
    write_file("C:\\five.txt", "12345");
    EXPECT_EQ(file_length("C:\\FIVE.txt"), 5);
    std::filesystem::create_directory(on_c("folder"));
    EXPECT_EQ(error_of([] { file_length("C:\\missing.txt"); }), error_number::file_not_found);
    // As with delete, a folder has no length and gives file_not_found.
    EXPECT_EQ(error_of([] { file_length("C:\\folder"); }), error_number::file_not_found);
}

TEST_F(FileOperationsTest, ReplaceIsTheSafeSave)
{
    write_file("C:\\Page.htm", "old");
    set_attributes("C:\\page.htm", attribute::hidden);
    chmod(on_c("Page.htm").c_str(), 0640);
    write_file("C:\\page.htm.tmp", "new");
    // The target's content changes and the temporary name disappears, while the target keeps its
    // hidden attribute and 0640 bits, unlike a copy.
    replace_file("C:\\page.htm.tmp", "C:\\page.htm");
    EXPECT_EQ(read_file("C:\\Page.htm"), "new");
    EXPECT_FALSE(std::filesystem::exists(on_c("page.htm.tmp")));
    EXPECT_EQ(get_attributes("C:\\page.htm"), attribute::hidden);
    struct stat info {};
    ASSERT_EQ(stat(on_c("Page.htm").c_str(), &info), 0);
    // Masked with 0777, so only the permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    write_file("C:\\fresh.tmp", "fresh");
    // A target that does not exist yet is simply created.
    replace_file("C:\\fresh.tmp", "C:\\fresh.htm");
    EXPECT_EQ(read_file("C:\\fresh.htm"), "fresh");
}

TEST_F(FileOperationsTest, ReplaceRefusesAReadOnlyTarget)
{
    write_file("C:\\page.htm", "old");
    set_attributes("C:\\page.htm", attribute::read_only);
    write_file("C:\\page.tmp", "new");
    // A read-only target refuses even a replace and keeps its content.
    EXPECT_EQ(error_of([] { replace_file("C:\\page.tmp", "C:\\page.htm"); }), error_number::path_file_access);
    EXPECT_EQ(read_file("C:\\page.htm"), "old");
    // A missing source gives file_not_found before the target is touched.
    EXPECT_EQ(error_of([] { replace_file("C:\\missing.tmp", "C:\\page.htm"); }), error_number::file_not_found);
}
