// Runs the editor program under scripts that open the dialogs through the main
// window's buttons and menu items, and compares its standard output with the
// expected text.

#include "ToolsFixture.h"
#include "tests/support/ProgramRun.h"

namespace editor::testing {
namespace {

std::string scripts_folder()
{
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/dialogs/tools/scripts/";
}

// Runs the program with the script, without a shell.
tessary_test::ProgramRun run_editor(const std::string& script)
{
    return tessary_test::run_program(TESSARY_EDITOR, {}, std::filesystem::current_path(),
        { "FORMS_SCRIPT=" + scripts_folder() + script + ".script" });
}

class DialogScript : public ::testing::TestWithParam<std::string> {
protected:
    TemporaryRoot m_root;
};

TEST_P(DialogScript, PrintsTheExpectedTranscript)
{
    write_native(
        m_root.path() / "c" / "web" / "site.html", "<html><head><title>Site</title></head><body>Far</body></html>");
    tessary_test::ProgramRun run = run_editor(GetParam());
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, read_native(scripts_folder() + GetParam() + ".expected"));
}

INSTANTIATE_TEST_SUITE_P(ToolScripts, DialogScript,
    ::testing::Values("code_editor", "style_editor", "quick_preview", "open_web_site", "about", "media", "auto_link"),
    [](const auto& info) { return info.param; });

} // namespace
} // namespace editor::testing
