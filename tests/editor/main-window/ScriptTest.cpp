// Runs the editor program under scripts, started with a command line, and
// compares its standard output with the expected text.

#include "EditorFixture.h"
#include "tests/support/ProgramRun.h"

namespace editor::testing {
namespace {

// The page written before each run; the open_edit_save and typed_keys scripts name it on their
// command line as C:\site\index.html.
constexpr std::string_view k_site_page
    = "<html><head><title>Site</title></head><body><p>Hello C:\\site\\a.gif</p></body></html>";

struct ScriptCase {
    std::string script;
    // Passed as one single argument with its quotes kept, since no shell splits or strips it; when
    // empty, no argument is passed at all.
    std::string command_line; // "" starts without arguments
};

// Lets GoogleTest print a failing case by its script name.
std::ostream& operator<<(std::ostream& out, const ScriptCase& test)
{
    return out << test.script;
}

std::string scripts_folder()
{
    // Built from the source directory, so the scripts are found whatever the working directory is.
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/main-window/scripts/";
}

// Runs the program with the script, without a shell.
tessary_test::ProgramRun run_editor(const ScriptCase& test)
{
    std::vector<std::string> arguments;
    if (!test.command_line.empty())
        arguments.push_back(test.command_line);
    // The script path reaches the program only through the FORMS_SCRIPT environment variable.
    return tessary_test::run_program(TESSARY_EDITOR, arguments, std::filesystem::current_path(),
        { "FORMS_SCRIPT=" + scripts_folder() + test.script + ".script" });
}

class Script : public ::testing::TestWithParam<ScriptCase> {
protected:
    TemporaryRoot m_root;
};

TEST_P(Script, PrintsTheExpectedTranscript)
{
    // The root is fresh for every case, so the page has to be written again before each run.
    write_native(m_root.path() / "c" / "site" / "index.html", k_site_page);
    tessary_test::ProgramRun run = run_editor(GetParam());
    // A nonzero status ends the case before the output is compared.
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, read_native(scripts_folder() + GetParam().script + ".expected"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Script,
    ::testing::Values(ScriptCase { "main_window", "" }, ScriptCase { "save_questions", "" },
        ScriptCase { "open_edit_save", "\"C:\\site\\index.html\"" }, ScriptCase { "html_insertion", "" },
        ScriptCase { "style_commands", "" }, ScriptCase { "dialog_openers", "" },
        ScriptCase { "control_dialogs", "" }, ScriptCase { "typed_keys", "\"C:\\site\\index.html\"" }),
    [](const auto& info) { return info.param.script; });

} // namespace
} // namespace editor::testing
