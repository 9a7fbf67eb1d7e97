// The editor program under scripts: the insert dialogs reached through the main
// window's buttons and menu items.

#include "InsertDialogFixture.h"
#include "tests/support/ProgramRun.h"

namespace editor::testing {
namespace {

std::string scripts_folder()
{
    // The script and expected-transcript files live in the source tree beside these tests, found
    // through the build-time source directory.
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/dialogs/insert/scripts/";
}

// Runs the program with the script and a document on its command line, without
// a shell.
tessary_test::ProgramRun run_editor(const std::string& script, const std::string& document)
{
    // The script is named through the FORMS_SCRIPT environment variable, the document path is the
    // program's only argument, and the run starts in the current directory.
    return tessary_test::run_program(TESSARY_EDITOR, { document }, std::filesystem::current_path(),
        { "FORMS_SCRIPT=" + scripts_folder() + script + ".script" });
}

class ProgramScript : public ::testing::TestWithParam<const char*> {
protected:
    // Each case gets its own temporary root, whose c/site folder holds the page the program opens
    // as C:\site\index.html.
    TemporaryRoot m_root;
};

TEST_P(ProgramScript, PrintsTheExpectedTranscript)
{
    write_native(m_root.path() / "c" / "site" / "index.html",
        "<html><head><title>T</title></head><body><p>Start</p></body></html>");
    tessary_test::ProgramRun run = run_editor(GetParam(), "C:\\site\\index.html");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, read_native(scripts_folder() + GetParam() + ".expected"));
}

// Each script name also names its test case and its .expected file.
INSTANTIATE_TEST_SUITE_P(Scripts, ProgramScript, ::testing::Values("openers", "build_and_save"),
    [](const auto& info) { return std::string(info.param); });

TEST(ProgramScriptSave, TheSavedPageHoldsTheBuiltElements)
{
    TemporaryRoot root;
    write_native(root.path() / "c" / "site" / "index.html",
        "<html><head><title>T</title></head><body><p>Start</p></body></html>");
    ASSERT_EQ(run_editor("build_and_save", "C:\\site\\index.html").status, 0);
    // The page written before the run is read back afterwards, so the built elements can only be
    // there if the script's save wrote that file.
    std::string saved = read_native(root.path() / "c" / "site" / "index.html");
    EXPECT_NE(saved.find("<table border =1 BorderColor=\"#000000\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<HR size=1 color=#000000 width=80%>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Direction=\"Down\"Scrolldelay=75"), std::string::npos) << saved;
}

} // namespace
} // namespace editor::testing
