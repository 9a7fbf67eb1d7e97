/*
 * Tests drive_path_of, which maps a native path under a drive folder of the temporary root to a
 * drive path, and program_folder.
 */
#include "platform/shell/ProgramPath.h"

#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>

namespace platform::shell {
namespace {

TEST(ProgramPath, NativePathsUnderADriveFolderBecomeDrivePaths)
{
    tessary_testing::TemporaryRoot root;
    std::filesystem::create_directories(root.path() / "c/Program files/Brenix HTML Editor");
    std::filesystem::create_directories(root.path() / "d");
    std::filesystem::create_symlink(root.path(), root.path() / "link");
    // A path through the symbolic link is resolved before matching. The drive folder alone, with
    // or without a trailing slash, gives its root C:\. A path outside every drive folder, such as
    // c.attributes beside c, comes back unchanged.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases {
        { root.path() / "c/Program files/Brenix HTML Editor/uninstall.exe",
            "C:\\Program files\\Brenix HTML Editor\\uninstall.exe" },
        { root.path() / "c", "C:\\" },
        { root.path() / "c/", "C:\\" },
        { root.path() / "d/new folder", "D:\\new folder" },
        { root.path() / "link/c/Program files", "C:\\Program files" },
        { root.path() / "c.attributes", (root.path() / "c.attributes").string() },
        { "/usr/bin/env", "/usr/bin/env" },
    };
    for (const auto& [native, expected] : cases)
        EXPECT_EQ(drive_path_of(native.string()), expected) << native;
}

TEST(ProgramPath, TheProgramFolderIsWhereTheRunningProgramLies)
{
    tessary_testing::TemporaryRoot root;
    // This is the folder of the running test program, read through /proc/self/exe with links
    // resolved.
    std::string expected = std::filesystem::canonical("/proc/self/exe").parent_path().string();
    EXPECT_EQ(program_folder(), expected);
}

} // namespace
} // namespace platform::shell
