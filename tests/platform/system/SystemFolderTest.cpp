/*
 * Tests system_folder_files, which lists the regular files in the fixture's C:\WINDOWS\system32
 * folder, and extension_name. The listing must skip folders, keep hidden and system files, give
 * each entry its Windows-style path, sort names without regard to case, find the folder whatever
 * the case of its name, and throw path_not_found when the folder is gone.
 */
#include "platform/system/SystemFolder.h"

#include "platform/error/Error.h"
#include "platform/files/Attributes.h"
#include "tests/platform/system/SystemFixture.h"

#include <filesystem>

using platform::system::extension_name;
using platform::system::system_folder_files;

namespace {

using SystemFolderTest = SystemFixture;

}  // namespace

TEST_F(SystemFolderTest, ListsPlainFilesInNameOrder)
{
    for (const char* name : { "user32.dll", "KERNEL32.DLL", "notes.txt", "hidden.dll", "advapi32.dll" })
        make_file(system_folder() + "/" + name);
    std::filesystem::create_directory(system_folder() + "/drivers");
    std::filesystem::create_directory(system_folder() + "/folder.dll");
    // The attributes are set through the Windows-style path, and the hidden, system file must
    // still be listed.
    platform::files::set_attributes(R"(C:\WINDOWS\system32\hidden.dll)",
        platform::files::attribute::hidden | platform::files::attribute::system);

    std::vector<std::string> names;
    for (const auto& file : system_folder_files()) {
        EXPECT_EQ(file.path, R"(C:\WINDOWS\system32\)" + file.name);
        names.push_back(file.name);
    }
    // advapi32, hidden, KERNEL32 shows that the order ignores case, and drivers and folder.dll are
    // absent because they are folders.
    EXPECT_EQ(
        names, (std::vector<std::string> { "advapi32.dll", "hidden.dll", "KERNEL32.DLL", "notes.txt", "user32.dll" }));
}

TEST_F(SystemFolderTest, FolderNameIgnoresLetterCase)
{
    // The folder is rebuilt spelled in other case, so the one file is found only if the lookup
    // ignores case.
    std::filesystem::remove_all(m_root + "/c/WINDOWS");
    std::filesystem::create_directories(m_root + "/c/windows/System32");
    make_file(m_root + "/c/windows/System32/a.dll");
    ASSERT_EQ(system_folder_files().size(), 1u);
}

TEST_F(SystemFolderTest, EmptyAndMissingFolders)
{
    EXPECT_TRUE(system_folder_files().empty());
    std::filesystem::remove_all(system_folder());
    try {
        system_folder_files();
        FAIL() << "a missing system folder is listed";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::error_number::path_not_found);
    }
}

TEST(ExtensionNameTest, TextAfterTheLastPoint)
{
    // Only the text after the last point counts: archive.tar.gz gives gz, a trailing point gives
    // empty, and a leading point, as in .profile, still starts an extension.
    const std::pair<const char*, const char*> cases[] = {
        { "kernel32.dll", "dll" }, { "KERNEL32.DLL", "DLL" }, { "archive.tar.gz", "gz" }, { "noext", "" },
        { "trailing.", "" }, { ".profile", "profile" }, { "", "" },
    };
    for (auto [name, expected] : cases)
        EXPECT_EQ(extension_name(name), expected) << name;
}
