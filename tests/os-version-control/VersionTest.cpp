/*
 * Tests the version control's methods directly on one version object per test. The Windows version
 * is taken from TESSARY_WINDOWS_VERSION, and libraries are installed into the fixture's system
 * folder. The version methods are checked over a table of settings, and the library methods over
 * present, absent, unloadable and misnamed DLLs. dll_exists_error catches the platform::Error that
 * DLLExists throws so its fields can be compared.
 */
#include "os-version-control/version.h"

#include "platform/error/Error.h"
#include "tests/platform/system/SystemFixture.h"

#include <filesystem>

using velmora::version;

namespace {

class VersionTest : public SystemFixture {
protected:
    // Overwrites any earlier value, and each method call reads it again, as
    // EveryCallAsksTheSystemAfresh checks.
    void set_version(const char* setting) { setenv("TESSARY_WINDOWS_VERSION", setting, 1); }

    version m_control;
};

// The error DLLExists throws; number 0 when it throws none.
platform::Error dll_exists_error(const version& control, const std::string& dll, const std::string& name)
{
    try {
        control.DLLExists(dll, name);
    } catch (const platform::Error& error) {
        return error;
    }
    return platform::Error(0, "", "");
}

}  // namespace

TEST_F(VersionTest, VersionMethodsOverVersionRecords)
{
    struct Case {
        const char* setting;  // major.minor.build.platform
        const char* win_ver;
        const char* win_type;
        const char* platform;
        const char* build;
        const char* win_kind;
    };
    // WinType follows the platform field alone: 0 gives 16bit, 1 gives 9x, 2 gives NT/2000 and 3
    // gives unknown. WinKind needs both the version and a matching platform: 4.0 is Windows 95 on
    // platform 1 and Windows NT 4.0 on platform 2 but unknown on 0, and 5.x on platform 1 is
    // unknown. Text after the fourth field is ignored. The last row shows 32-bit fields printed as
    // signed, so 4294967295 reads as -1 and 4294967294 as -2.
    const Case cases[] = {
        { "3.10.0.0", "3.10", "16bit Windows", "0", "0", "Windows 3.10" },
        { "3.51.1057.2", "3.51", "32bit Windows NT/2000", "2", "1057", "Windows NT 3.51" },
        { "3.10.0.1", "3.10", "32bit Windows 9x", "1", "0", "unknown" },
        { "3.0.0.3", "3.0", "unknown", "3", "0", "unknown" },
        { "4.0.950.1", "4.0", "32bit Windows 9x", "1", "950", "Windows 95" },
        { "4.10.67766222.1", "4.10", "32bit Windows 9x", "1", "67766222", "Windows 98" },
        { "4.90.73010104.1", "4.90", "32bit Windows 9x", "1", "73010104", "Windows 98" },
        { "4.0.1381.2", "4.0", "32bit Windows NT/2000", "2", "1381", "Windows NT 4.0" },
        { "4.0.0.0", "4.0", "16bit Windows", "0", "0", "unknown" },
        { "5.0.2195.2", "5.0", "32bit Windows NT/2000", "2", "2195", "Windows 2000 " },
        { "5.1.2600.2", "5.1", "32bit Windows NT/2000", "2", "2600", "Windows 2000 " },
        { "5.2.3790.2", "5.2", "32bit Windows NT/2000", "2", "3790", "Windows 2000 " },
        { "5.1.2600.1", "5.1", "32bit Windows 9x", "1", "2600", "unknown" },
        { "6.0.6002.2", "6.0", "32bit Windows NT/2000", "2", "6002", "unknown" },
        { "6.1.7601.2 Service Pack 1", "6.1", "32bit Windows NT/2000", "2", "7601", "unknown" },
        { "10.0.19045.2", "10.0", "32bit Windows NT/2000", "2", "19045", "unknown" },
        { "2.11.0.0", "2.11", "16bit Windows", "0", "0", "unknown" },
        { "4294967295.0.4294967295.4294967294", "-1.0", "unknown", "-2", "-1", "unknown" },
    };
    for (const Case& c : cases) {
        set_version(c.setting);
        EXPECT_EQ(m_control.WinVer(), c.win_ver) << c.setting;
        EXPECT_EQ(m_control.WinType(), c.win_type) << c.setting;
        EXPECT_EQ(m_control.Platform(), c.platform) << c.setting;
        EXPECT_EQ(m_control.Build(), c.build) << c.setting;
        EXPECT_EQ(m_control.WinKind(), c.win_kind) << c.setting;
    }
}

TEST_F(VersionTest, VelmoraHoldsFourLabelledLines)
{
    set_version("6.1.7601.2 Service Pack 1");
    // Label and number are separated by a tab, and lines end in CR LF with none after the last
    // line. Unsetting the variable gives 5.1.2600.2.
    EXPECT_EQ(m_control.Velmora(), "Major version\t6\r\nMinor version\t1\r\nBuild\t7601\r\nPlatform ID\t2");
    unsetenv("TESSARY_WINDOWS_VERSION");
    EXPECT_EQ(m_control.Velmora(), "Major version\t5\r\nMinor version\t1\r\nBuild\t2600\r\nPlatform ID\t2");
}

TEST_F(VersionTest, FailedVersionCallReadsAsZeros)
{
    // A setting that does not parse reads as all zeros, so WinType gives the platform-0 text and
    // WinKind gives unknown.
    set_version("not a version");
    EXPECT_EQ(m_control.WinVer(), "0.0");
    EXPECT_EQ(m_control.WinType(), "16bit Windows");
    EXPECT_EQ(m_control.WinKind(), "unknown");
    EXPECT_EQ(m_control.Platform(), "0");
    EXPECT_EQ(m_control.Build(), "0");
    EXPECT_EQ(m_control.Velmora(), "Major version\t0\r\nMinor version\t0\r\nBuild\t0\r\nPlatform ID\t0");
}

TEST_F(VersionTest, EveryCallAsksTheSystemAfresh)
{
    set_version("4.0.950.1");
    EXPECT_EQ(m_control.WinKind(), "Windows 95");
    set_version("5.1.2600.2");
    EXPECT_EQ(m_control.WinKind(), "Windows 2000 ");
}

TEST_F(VersionTest, DLLExistsFindsExportsByExactName)
{
    install(TEST_KERNEL32, "kernel32.dll");
    install(TEST_USER32, "User32.DLL");
    struct Case {
        const char* dll;
        const char* name;
        bool expected;
    };
    // The library name ignores case, may leave off .dll and may be a full system32 path. The
    // export name must match exactly, and the empty name is not found.
    const Case cases[] = {
        { "kernel32.dll", "GetVersionExA", true },
        { "kernel32", "GetVersionExA", true },
        { "KERNEL32.DLL", "FreeLibrary", true },
        { "Kernel32.DLL", "NotExported", false },
        { "kernel32.dll", "getversionexa", false },
        { "kernel32.dll", "", false },
        { R"(C:\WINDOWS\system32\kernel32.dll)", "LoadLibraryExA", true },
        { "user32.dll", "MessageBoxA", true },
        { "user32.dll", "GetVersionExA", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_control.DLLExists(c.dll, c.name), c.expected) << c.dll << " " << c.name;
}

TEST_F(VersionTest, DLLExistsReportsALibraryThatCannotBeLoaded)
{
    make_file(system_folder() + "/notes.dll");
    struct Case {
        const char* dll;
        const char* named;  // as the description names it
    };
    // notes.dll exists but is not a loadable library, and it is reported like a missing one. The
    // expected names keep the text before the character ahead of "dll", so "adll" names an empty
    // string and a full path keeps its folders.
    const Case cases[] = {
        { "missing.dll", "missing" },
        { "Missing.DLL", "Missing" },
        { "missing", "missing" },
        { "notes.dll", "notes" },
        { R"(C:\WINDOWS\system32\absent.dll)", R"(C:\WINDOWS\system32\absent)" },
        { "adll", "" },
    };
    for (const Case& c : cases) {
        platform::Error error = dll_exists_error(m_control, c.dll, "GetVersionExA");
        EXPECT_EQ(error.number(), -2147221503) << c.dll;
        EXPECT_EQ(error.source(), "DLLExists") << c.dll;
        EXPECT_EQ(error.description(),
            "Could not find dll \"" + std::string(c.named) + "\". It either doesn't exist or is a 16bit DLL.")
            << c.dll;
    }
}

TEST_F(VersionTest, DLLExistsOfJustTheLettersDllIsAnInvalidArgument)
{
    install(TEST_KERNEL32, "dll.dll");
    // These leave nothing before "dll" and are refused as invalid calls in every case, even though
    // a dll.dll is installed.
    for (const char* dll : { "dll", "DLL", "Dll" })
        EXPECT_EQ(dll_exists_error(m_control, dll, "GetVersionExA").number(), platform::error_number::invalid_call)
            << dll;
}

TEST_F(VersionTest, FindFunctionListsTheSystemLibrariesThatExportAName)
{
    install(TEST_KERNEL32, "kernel32.dll");
    install(TEST_KERNEL32, "KERNELBASE.DLL");
    install(TEST_KERNEL32, "kernel32.bak");
    install(TEST_USER32, "user32.dll");
    make_file(system_folder() + "/broken.dll");
    make_file(system_folder() + "/readme.txt");
    std::filesystem::create_directory(system_folder() + "/folder.dll");

    // Only files ending in .dll, in any case, are listed: the .bak copy of the same library is
    // left out, and broken.dll, readme.txt and the folder.dll directory are passed over without an
    // error. Names keep their file case and each ends with a carriage return. The export match is
    // case sensitive.
    EXPECT_EQ(m_control.FindFunction("GetVersionExA"), "kernel32.dll\rKERNELBASE.DLL\r");
    EXPECT_EQ(m_control.FindFunction("MessageBoxA"), "user32.dll\r");
    EXPECT_EQ(m_control.FindFunction("NoSuchFunction"), "");
    EXPECT_EQ(m_control.FindFunction("messageboxa"), "");
}

TEST_F(VersionTest, FindFunctionWithoutASystemFolderFindsNothing)
{
    // With no system folder to list, the result is empty rather than an error.
    std::filesystem::remove_all(system_folder());
    EXPECT_EQ(m_control.FindFunction("GetVersionExA"), "");
}
