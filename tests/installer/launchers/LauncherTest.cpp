/*
 * Runs each launcher build against an installation entry and a target file placed in the scratch
 * root, then checks the echoed start or message box and the entry's attributes afterwards. The
 * fixture reads the build from the test parameter, so each TEST_P runs once per build.
 */
#include "tests/installer/InstallerFixture.h"

namespace tessary_testing {
namespace {

// One build of the launcher: the program, its target and what it does with the
// installation entry.
struct Build {
    std::string name;
    std::filesystem::path program;
    std::string target;
    std::string missing_target_message;
    // The attribute value the entry holds after a run that finds it, whatever it held before: 7
    // for the loader build, 0 for ostrevan.
    int entry_attributes_at_end;
};

// Lets googletest print a build by its name.
std::ostream& operator<<(std::ostream& out, const Build& build)
{
    return out << build.name;
}

class Launcher : public InstallerTest, public ::testing::WithParamInterface<Build> {
protected:
    tessary_test::ProgramRun run() { return run_script(GetParam().program, ""); }
    // What a run that starts the target echoes.
    std::string start_line() const
    {
        // The entry text ends in a backslash and the launcher adds one more before the target, and
        // the echo doubles every backslash, so the two backslashes before the target show as four.
        return "start \"C:\\\\Program files\\\\Brenix HTML Editor\\\\\\\\" + GetParam().target + "\" normal_focus\n";
    }
};

TEST_P(Launcher, StartsItsTargetFromTheInstallationFolder)
{
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    put(std::string(k_folder) + "\\" + GetParam().target);
    tessary_test::ProgramRun finished = run();
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output, start_line());
    EXPECT_EQ(entry_attributes(), GetParam().entry_attributes_at_end);
}

TEST_P(Launcher, ReportsAMissingTarget)
{
    // Attributes 0 here show that the loader build still sets the entry to 7 when its target is
    // missing.
    write_entry("C:\\Program files\\Brenix HTML Editor\\", 0);
    put(std::string(k_folder) + "\\other.exe");
    tessary_test::ProgramRun finished = run();
    EXPECT_EQ(finished.output, "msgbox \"Loader\" \"" + GetParam().missing_target_message + "\" ok critical -> ok\n");
    EXPECT_EQ(entry_attributes(), GetParam().entry_attributes_at_end);
}

TEST_P(Launcher, ReportsAMissingEntry)
{
    put(std::string(k_folder) + "\\" + GetParam().target);
    tessary_test::ProgramRun finished = run();
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output, "msgbox \"Loader\" \"Loader cannot find installation entry.\" ok critical -> ok\n");
    // The launcher does not create the entry it failed to find.
    EXPECT_FALSE(entry_exists());
}

TEST_P(Launcher, AnEntryNamingAnotherFolderStartsNothing)
{
    // The target lies in k_folder, not in the folder this entry names, so the run reports the
    // target as missing.
    write_entry("C:\\Elsewhere\\");
    put(std::string(k_folder) + "\\" + GetParam().target);
    EXPECT_EQ(run().output, "msgbox \"Loader\" \"" + GetParam().missing_target_message + "\" ok critical -> ok\n");
}

TEST_P(Launcher, StartsTheTargetAgainAtEachRun)
{
    write_entry("C:\\Program files\\Brenix HTML Editor\\");
    put(std::string(k_folder) + "\\" + GetParam().target);
    for (int at = 1; at <= 2; ++at) {
        tessary_test::ProgramRun finished = run();
        EXPECT_EQ(finished.status, 0) << "run " << at;
        EXPECT_EQ(finished.output, start_line()) << "run " << at;
    }
    EXPECT_EQ(entry_attributes(), GetParam().entry_attributes_at_end);
}

INSTANTIATE_TEST_SUITE_P(Builds, Launcher,
    ::testing::Values(Build { "loader", LOADER, "Tessary.exe", "Loader cannot find HTML Editor executable file.", 7 },
        Build { "ostrevan", OSTREVAN, "uninstall.exe", "Loader cannot find uninstaller executable file.", 0 }),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tessary_testing
