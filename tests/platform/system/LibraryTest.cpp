/*
 * Checks how load_library_ex turns a name into a file in the fixture's system folder, which forms
 * of name it refuses, and what the returned Library allows. SetUp installs the test kernel32
 * library, and most tests compare Library::path against that native path. Most tests run under
 * both flag values, 0 and dont_resolve_dll_references: exports answers under either, but
 * proc_address gives addresses only when the flags are 0.
 */
#include "platform/system/Library.h"

#include "tests/platform/system/SystemFixture.h"

#include <filesystem>
#include <unistd.h>

using platform::system::Library;
using platform::system::load_library_ex;
namespace load_flag = platform::system::load_flag;

namespace {

class LibraryTest : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        // SystemFixture::SetUp must run first because it creates the system folder that install
        // copies into; m_kernel32 keeps the native path that install returns, for the path
        // comparisons.
        m_kernel32 = install(TEST_KERNEL32, "kernel32.dll");
    }

    std::string m_kernel32;
};

// Runs the test body with the current folder set to folder, and back.
class CurrentFolder {
public:
    // The previous folder is read in the initializer list, before current_path changes it, so the
    // destructor can put it back even when an ASSERT returns early from the test body.
    explicit CurrentFolder(const std::string& folder)
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~CurrentFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

}  // namespace

TEST_F(LibraryTest, NamesThatFindTheSystemLibrary)
{
    // Any letter case, a missing .dll extension, and a C: path with backslashes or forward slashes
    // all lead to the same installed file.
    for (const char* name :
        { "kernel32.dll", "kernel32", "KERNEL32.DLL", "Kernel32", R"(C:\WINDOWS\system32\kernel32.dll)",
            R"(c:\windows\SYSTEM32\KERNEL32)", "C:/Windows/System32/kernel32.dll" }) {
        Library library = load_library_ex(name, 0);
        ASSERT_TRUE(library) << name;
        EXPECT_EQ(library.path(), m_kernel32) << name;
        EXPECT_NE(library.proc_address("GetVersionExA"), nullptr) << name;
    }
}

TEST_F(LibraryTest, NativePathsLoadTheirFile)
{
    install(TEST_USER32, "user32.dll");
    EXPECT_TRUE(load_library_ex(m_kernel32, 0));
    EXPECT_TRUE(load_library_ex(system_folder() + "/user32", 0));
}

TEST_F(LibraryTest, NamesThatFindNothing)
{
    make_file(system_folder() + "/notes.dll");
    make_file(system_folder() + "/empty.dll", "");
    std::filesystem::create_directory(system_folder() + "/folder.dll");
    // A file that is not a library, an empty file, a folder with a .dll name, a partial extension,
    // a folder other than system32, another drive and the empty name are all refused under both
    // flags. The name kernel32. fails because a trailing point asks for a file with no extension.
    for (const char* name : { "missing.dll", "missing", "notes.dll", "empty", "folder.dll", "kernel32.", "kernel32.dl",
             R"(C:\WINDOWS\kernel32.dll)", R"(D:\kernel32.dll)", "" }) {
        EXPECT_FALSE(load_library_ex(name, 0)) << '"' << name << '"';
        EXPECT_FALSE(load_library_ex(name, load_flag::dont_resolve_dll_references)) << '"' << name << '"';
    }
}

TEST_F(LibraryTest, TrailingPointLoadsAFileWithoutExtension)
{
    // The file is installed with no extension at all, so the trailing point in plain. must stop
    // .dll being added for the name to find it.
    install(TEST_KERNEL32, "plain");
    Library library = load_library_ex("plain.", load_flag::dont_resolve_dll_references);
    ASSERT_TRUE(library);
    EXPECT_EQ(library.path(), system_folder() + "/plain");
}

TEST_F(LibraryTest, BareNameFallsBackToTheCurrentFolder)
{
    std::filesystem::create_directory(m_root + "/work");
    // The copy sits outside the system folder under a mixed-case name, so user32 loads only if the
    // current folder is searched and letter case is ignored.
    std::filesystem::copy_file(TEST_USER32, m_root + "/work/User32.dll");
    CurrentFolder current(m_root + "/work");
    Library library = load_library_ex("user32", 0);
    ASSERT_TRUE(library);
    EXPECT_NE(library.proc_address("MessageBoxA"), nullptr);
}

TEST_F(LibraryTest, ExportsMatchByExactNameLoadedOrMapped)
{
    install(TEST_USER32, "user32.dll");
    for (unsigned flags : { 0u, load_flag::dont_resolve_dll_references }) {
        Library kernel32 = load_library_ex("kernel32", flags);
        Library user32 = load_library_ex("user32", flags);
        ASSERT_TRUE(kernel32 && user32) << flags;
        for (const char* name : { "GetVersionExA", "LoadLibraryExA", "GetProcAddress", "FreeLibrary" })
            EXPECT_TRUE(kernel32.exports(name)) << name << " " << flags;
        EXPECT_TRUE(user32.exports("MessageBoxA")) << flags;
        // Names of the libraries they depend on (malloc) are not theirs.
        for (const char* name :
            { "getversionexa", "GETVERSIONEXA", "GetVersionEx", "GetVersionExA ", "MessageBoxA", "malloc", "" })
            EXPECT_FALSE(kernel32.exports(name)) << '"' << name << "\" " << flags;
        EXPECT_FALSE(user32.exports("malloc")) << flags;
    }
}

TEST_F(LibraryTest, OnlyALoadedLibraryGivesAddresses)
{
    Library loaded = load_library_ex("kernel32", 0);
    EXPECT_NE(loaded.proc_address("GetVersionExA"), nullptr);
    // A name the library does not define gives null even when loaded.
    EXPECT_EQ(loaded.proc_address("malloc"), nullptr);
    Library mapped = load_library_ex("kernel32", load_flag::dont_resolve_dll_references);
    // A library mapped with dont_resolve_dll_references gives no address, even though exports
    // still finds the name.
    EXPECT_EQ(mapped.proc_address("GetVersionExA"), nullptr);
}

TEST_F(LibraryTest, FreeAndMoveLeaveOneOwner)
{
    for (unsigned flags : { 0u, load_flag::dont_resolve_dll_references }) {
        Library library = load_library_ex("kernel32", flags);
        Library moved = std::move(library);
        // After the move the source reports false and answers no exports, so only the moved-to
        // Library owns the handle.
        EXPECT_FALSE(library) << flags;
        EXPECT_FALSE(library.exports("GetVersionExA")) << flags;
        ASSERT_TRUE(moved) << flags;
        EXPECT_EQ(moved.path(), m_kernel32);
        moved.free();
        EXPECT_FALSE(moved) << flags;
        EXPECT_FALSE(moved.exports("GetVersionExA")) << flags;
        // A second free on an already freed Library is expected to return without effect.
        moved.free();
    }
}

TEST_F(LibraryTest, LibraryFileOfAnExportIsItsLibrary)
{
    Library library = load_library_ex("kernel32", 0);
    ASSERT_TRUE(library);
    // library_file_of maps an address inside a loaded library back to that library's native path,
    // and maps null to the empty string.
    EXPECT_EQ(platform::system::library_file_of(library.proc_address("FreeLibrary")), m_kernel32);
    EXPECT_EQ(platform::system::library_file_of(nullptr), "");
}
