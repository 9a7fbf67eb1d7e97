#include "platform/files/FileContent.h"

#include "platform/files/Attributes.h"
#include "FilesFixture.h"

#include <filesystem>
#include <sys/stat.h>

using namespace platform::files;
namespace error_number = platform::error_number;

class FileContentTest : public FilesFixture {};

TEST_F(FileContentTest, WriteThenReadGivesTheBytesBack)
{
    const std::string bytes("line\r\n\0\xff\xfe end", 14);
    write_file("C:\\entry.bin", bytes);
    EXPECT_EQ(read_file("c:/ENTRY.BIN"), bytes);
    EXPECT_EQ(read_file(on_c("entry.bin")), bytes);
}

TEST_F(FileContentTest, WriteReplacesTheWholeFile)
{
    write_file("C:\\page.htm", "a long first content");
    write_file("C:\\PAGE.HTM", "short");
    EXPECT_EQ(read_file("C:\\page.htm"), "short");
    EXPECT_FALSE(std::filesystem::exists(on_c("PAGE.HTM")));
    write_file("C:\\page.htm", "");
    EXPECT_EQ(read_file("C:\\page.htm"), "");
}

TEST_F(FileContentTest, FailuresCarryTheExpectedNumbers)
{
    std::filesystem::create_directory(on_c("folder"));
    EXPECT_EQ(error_of([] { read_file("C:\\missing.txt"); }), error_number::file_not_found);
    EXPECT_EQ(error_of([] { read_file("C:\\no folder\\missing.txt"); }), error_number::path_not_found);
    EXPECT_EQ(error_of([] { read_file("C:\\folder"); }), error_number::path_file_access);
    EXPECT_EQ(error_of([] { write_file("C:\\no folder\\new.txt", "x"); }), error_number::path_not_found);
    EXPECT_EQ(error_of([] { write_file("C:\\folder", "x"); }), error_number::path_file_access);
}

TEST_F(FileContentTest, ReadOnlyFilesAreNotWritten)
{
    write_file("C:\\locked.txt", "kept");
    set_attributes("C:\\locked.txt", attribute::read_only);
    EXPECT_EQ(error_of([] { write_file("C:\\LOCKED.txt", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(read_file("C:\\locked.txt"), "kept");

    write_file("C:\\unwritable.txt", "kept");
    chmod(on_c("unwritable.txt").c_str(), 0444);
    EXPECT_EQ(error_of([] { write_file("C:\\unwritable.txt", "lost"); }), error_number::path_file_access);
    EXPECT_EQ(read_file("C:\\unwritable.txt"), "kept");
}

TEST_F(FileContentTest, WritingKeepsTheAttributesOfAnExistingFile)
{
    write_file("C:\\hidden.txt", "a");
    set_attributes("C:\\hidden.txt", attribute::hidden);
    write_file("C:\\hidden.txt", "b");
    EXPECT_EQ(get_attributes("C:\\hidden.txt"), attribute::hidden);
}

TEST_F(FileContentTest, ANewFileStartsWithoutTheFlagsOfAFormerOne)
{
    write_file("C:\\htmlpath.bin", "a");
    set_attributes("C:\\htmlpath.bin", 7);
    std::filesystem::remove(on_c("htmlpath.bin"));  // removed behind the layer's back
    write_file("C:\\htmlpath.bin", "b");
    EXPECT_EQ(get_attributes("C:\\htmlpath.bin"), attribute::normal);
}
