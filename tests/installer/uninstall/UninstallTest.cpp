/*
 * Tests the uninstaller by building a full installation under a test root and running
 * uninstall.exe with a script. The script answers the message boxes and reads or clicks the
 * uninstaller's form, and the tests then check which files, folders and the uninstaller entry
 * remain. The Uninstall fixture writes the entry and installs in SetUp, so every test starts from
 * the same installation, and install can be called again for a second folder. run starts the
 * uninstall.exe of a given folder. expect_installed checks every listed file in that folder and in
 * the group against one expected state.
 */
#include "platform/files/Attributes.h"
#include "tests/installer/InstallerFixture.h"

namespace tessary_testing {
namespace {

// The question as the host prints it, without its answer. Tests append " -> yes" or " -> no",
// while the two ok-only boxes below already end with their recorded " -> ok".
constexpr std::string_view k_question = "msgbox \"Brenix HTML Editor Uninstall\" \"Do You want to remove all files of "
                                        "Brenix HTML Editor?\" yesno question";
constexpr std::string_view k_removed = "msgbox \"Brenix HTML Editor Uninstall\" \"Succesfully removed all files of "
                                       "Brenix HTML Editor. Delete Uninstall.exe manually.\" ok information -> ok";
constexpr std::string_view k_no_entry
    = "msgbox \"Brenix HTML Editor Uninstall\" \"Uninstaller Entry could not found. \" ok critical -> ok";

const std::vector<std::string> k_removed_from_folder { "comct332.ocx", "COMDLG32.ocx", "DHTMLED.OCX", "mscomctl.ocx",
    "RICHTX32.ocx", "doc\\readme.txt", "Tessary.exe" };
const std::vector<std::string> k_removed_from_group { "homepage.html", "Brenix HTML Editor Loader.exe",
    "uninstall.exe" };

// An installation as setup leaves it, with the uninstaller in its folder.
class Uninstall : public InstallerTest {
protected:
    void SetUp() override
    {
        write_entry("C:\\Program files\\Brenix HTML Editor\\");
        install(k_folder);
    }

    // Every folder shares the one k_group, so a second install puts the same group files back.
    // uninstall.exe is placed from the UNINSTALL program rather than written through put.
    void install(std::string_view folder)
    {
        for (const std::string& name : k_removed_from_folder)
            put(std::string(folder) + "\\" + name);
        for (const std::string& name : k_removed_from_group)
            put(std::string(k_group) + "\\" + name);
        place(UNINSTALL, std::string(folder) + "\\uninstall.exe");
    }

    // The uninstall.exe that runs is the one inside folder, whatever folder the entry names.
    tessary_test::ProgramRun run(const std::string& script, std::string_view folder = k_folder)
    {
        return run_script(m_root.native(std::string(folder) + "\\uninstall.exe"), script);
    }

    void expect_installed(std::string_view folder, bool installed)
    {
        for (const std::string& name : k_removed_from_folder)
            EXPECT_EQ(exists(std::string(folder) + "\\" + name), installed) << name;
        for (const std::string& name : k_removed_from_group)
            EXPECT_EQ(exists(std::string(k_group) + "\\" + name), installed) << name;
    }
};

TEST_F(Uninstall, RemovesTheInstallationAndTheEntryLast)
{
    // The prints come after the yes answer, so they read the form once the files are gone, and
    // they appear in script order as the last five output lines. The closing click is what deletes
    // the entry.
    tessary_test::ProgramRun finished = run("answer yes\n"
                            "print Form1.Caption\n"
                            "print Form1.Image1.Picture\n"
                            "print Form1.Label1.Caption\n"
                            "print Form1.Command1.Enabled\n"
                            "print Form1.Visible\n"
                            "click Form1.Command1\n");
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output,
        std::string(k_question) + " -> yes\n" + std::string(k_removed)
            + "\nBrenix HTML Editor Uninstall\n101\nDone.\nTrue\nTrue\n");
    expect_installed(k_folder, false);
    EXPECT_FALSE(exists(k_group));
    EXPECT_FALSE(exists(std::string(k_folder) + "\\doc"));
    EXPECT_TRUE(exists(std::string(k_folder) + "\\uninstall.exe"));
    EXPECT_FALSE(entry_exists());
}

TEST_F(Uninstall, TheEntryStaysUnprotectedUntilOk)
{
    // Without the click the files are gone, but the entry is still there with attributes 0.
    run("answer yes\n");
    expect_installed(k_folder, false);
    ASSERT_TRUE(entry_exists());
    EXPECT_EQ(entry_attributes(), 0);
}

TEST_F(Uninstall, NoLeavesEverythingAndProtectsTheEntryAgain)
{
    tessary_test::ProgramRun finished = run("answer no\n");
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output, std::string(k_question) + " -> no\n");
    expect_installed(k_folder, true);
    // Answering no sets the entry's attributes back to 7.
    EXPECT_EQ(entry_attributes(), 7);
}

TEST_F(Uninstall, AMissingEntryStopsBeforeAnyQuestion)
{
    // With the entry gone, only the critical box appears, so the script needs no answer.
    std::filesystem::remove(m_root.native(k_entry));
    EXPECT_EQ(run("").output, std::string(k_no_entry) + "\n");
    expect_installed(k_folder, true);
}

TEST_F(Uninstall, ASecondRunFindsNoEntry)
{
    run("answer yes\nclick Form1.Command1\n");
    EXPECT_EQ(run("").output, std::string(k_no_entry) + "\n");
}

TEST_F(Uninstall, AFileThatCannotGoIsSkippedAndTheRestGoes)
{
    // notes.txt is not in the removal list, so the doc folder still holds it and must stay even
    // though its readme.txt goes.
    put(std::string(k_folder) + "\\doc\\notes.txt");
    // Attribute value 1 keeps DHTMLED.OCX in place, yet the run still reports success and removes
    // the other files.
    platform::files::set_attributes(std::string(k_folder) + "\\DHTMLED.OCX", 1);
    tessary_test::ProgramRun finished = run("answer yes\n");
    EXPECT_EQ(finished.output, std::string(k_question) + " -> yes\n" + std::string(k_removed) + "\n");
    EXPECT_TRUE(exists(std::string(k_folder) + "\\DHTMLED.OCX"));
    EXPECT_TRUE(exists(std::string(k_folder) + "\\doc\\notes.txt"));
    EXPECT_FALSE(exists(std::string(k_folder) + "\\doc\\readme.txt"));
    EXPECT_FALSE(exists(std::string(k_folder) + "\\RICHTX32.ocx"));
    EXPECT_FALSE(exists(std::string(k_folder) + "\\Tessary.exe"));
    EXPECT_FALSE(exists(k_group));
}

TEST_F(Uninstall, WorksOnTheFolderItRunsFrom)
{
    // The entry from SetUp is unchanged, yet only the files beside the running uninstall.exe are
    // expected to go, and the k_folder copies stay.
    install("C:\\Elsewhere");
    run("answer yes\n", "C:\\Elsewhere");
    expect_installed("C:\\Elsewhere", false);
    for (const std::string& name : k_removed_from_folder)
        EXPECT_TRUE(exists(std::string(k_folder) + "\\" + name)) << name;
}

// Removing the installation never follows a link out of it: a doc folder, a
// Start Menu group and an editor that are symbolic links go as links, and what
// they point to stays.
TEST_F(Uninstall, ALinkGoesAndWhatItPointsToStays)
{
    namespace fs = std::filesystem;
    const fs::path outside = m_root.path() / "outside";
    const fs::path doc = m_root.native(std::string(k_folder) + "\\doc");
    const fs::path group = m_root.native(k_group);
    const fs::path editor = m_root.native(std::string(k_folder) + "\\Tessary.exe");
    const std::vector<fs::path> kept { outside / "doc" / "readme.txt", outside / "doc" / "mine.txt",
        outside / "group" / "homepage.html", outside / "group" / "Brenix HTML Editor Loader.exe",
        outside / "group" / "uninstall.exe", outside / "Tessary.exe" };
    for (const fs::path& file : kept)
        write_native(file, "kept");
    fs::remove_all(doc);
    // The linked folder holds a readme.txt named like an installed file plus an unlisted mine.txt,
    // so following the link would reach both.
    fs::create_directory_symlink(outside / "doc", doc);
    fs::remove_all(group);
    fs::create_directory_symlink(outside / "group", group);
    fs::remove(editor);
    fs::create_symlink(outside / "Tessary.exe", editor);

    tessary_test::ProgramRun finished = run("answer yes\n");
    EXPECT_EQ(finished.output, std::string(k_question) + " -> yes\n" + std::string(k_removed) + "\n");
    // symlink_status checks the link itself, whereas fs::exists on the path would follow the link
    // to its target.
    for (const fs::path& link : { doc, group, editor })
        EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << link;
    for (const fs::path& file : kept)
        EXPECT_EQ(read_native(file), "kept") << file;
    EXPECT_FALSE(exists(std::string(k_folder) + "\\DHTMLED.OCX"));
}

} // namespace
} // namespace tessary_testing
