/*
 * Tests make_folder, remove_folder and list_folder on drive paths. Folders are made one level at a
 * time and only where no folder or file holds the name, removed only when empty and not read-only,
 * and listed in name order ignoring case, with each entry's attributes and folder flag.
 */
#include "platform/files/Folders.h"

#include "platform/files/Attributes.h"
#include "platform/files/FileContent.h"
#include "FilesFixture.h"

#include <filesystem>

using namespace platform::files;
namespace error_number = platform::error_number;

class FoldersTest : public FilesFixture {};

TEST_F(FoldersTest, FoldersAreMadeOneLevelAtATime)
{
    // The parent does not exist yet, and no parents are made on the way.
    EXPECT_EQ(error_of([] { make_folder("C:\\Calyra\\ext"); }), error_number::path_not_found);
    make_folder("C:\\Calyra");
    make_folder("C:\\CALYRA\\ext");
    EXPECT_TRUE(std::filesystem::is_directory(on_c("Calyra/ext")));
    // The name is already a folder in another case; a file of that name gives the same
    // path_file_access.
    EXPECT_EQ(error_of([] { make_folder("C:\\calyra"); }), error_number::path_file_access);
    write_file("C:\\file.txt", "x");
    EXPECT_EQ(error_of([] { make_folder("C:\\FILE.TXT"); }), error_number::path_file_access);
}

TEST_F(FoldersTest, OnlyEmptyFoldersAreRemoved)
{
    make_folder("C:\\doc");
    write_file("C:\\doc\\readme.txt", "x");
    // A folder that still holds a file is refused.
    EXPECT_EQ(error_of([] { remove_folder("C:\\doc"); }), error_number::path_file_access);
    std::filesystem::remove(on_c("doc/readme.txt"));
    remove_folder("C:\\DOC");
    EXPECT_FALSE(std::filesystem::exists(on_c("doc")));
    // A folder that is already gone gives path_not_found.
    EXPECT_EQ(error_of([] { remove_folder("C:\\doc"); }), error_number::path_not_found);
    write_file("C:\\file.txt", "x");
    EXPECT_EQ(error_of([] { remove_folder("C:\\file.txt"); }), error_number::path_file_access);
}

TEST_F(FoldersTest, AReadOnlyFolderStays)
{
    make_folder("C:\\kept");
    set_attributes("C:\\kept", attribute::read_only);
    EXPECT_EQ(error_of([] { remove_folder("C:\\kept"); }), error_number::path_file_access);
    set_attributes("C:\\kept", attribute::normal);
    remove_folder("C:\\kept");
}

TEST_F(FoldersTest, ListingIsOrderedByNameIgnoringCase)
{
    // Made natively: through the drive, "a.txt" would name the existing "A.txt".
    for (const char* name : {"b.txt", "A.txt", "a.txt", "C.txt"})
        make_file(on_c(name));
    make_folder("C:\\Bin");
    // Marked hidden to check that attributes come back with the listing.
    set_attributes("C:\\b.txt", attribute::hidden);

    // c: with no backslash names the drive's root folder.
    std::vector<FolderEntry> entries = list_folder("c:");
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries)
        names.push_back(entry.name);
    // A.txt and a.txt tie when case is ignored and both stay, A.txt first; Bin sorts between b.txt
    // and C.txt, so folders are not listed apart from files.
    EXPECT_EQ(names, (std::vector<std::string>{"A.txt", "a.txt", "b.txt", "Bin", "C.txt"}));
    EXPECT_EQ(entries[2].attributes, attribute::hidden);
    EXPECT_TRUE(entries[3].is_folder);
    EXPECT_FALSE(entries[4].is_folder);
    EXPECT_EQ(error_of([] { list_folder("C:\\missing"); }), error_number::path_not_found);
}
