// Runs the editor program under scripts, started with a command line, and
// compares its standard output with the expected text.

#include "EditorFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace editor::testing {
namespace {

constexpr std::string_view k_site_page
    = "<html><head><title>Site</title></head><body><p>Hello C:\\site\\a.gif</p></body></html>";

struct ScriptCase {
    std::string script;
    std::string command_line; // "" starts without arguments
};

std::ostream& operator<<(std::ostream& out, const ScriptCase& test)
{
    return out << test.script;
}

std::string scripts_folder()
{
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/main-window/scripts/";
}

// Runs the program with the script, without a shell; gives its exit status.
int run_editor(const ScriptCase& test, const std::filesystem::path& output)
{
    std::string script = scripts_folder() + test.script + ".script";
    setenv("FORMS_SCRIPT", script.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = TESSARY_EDITOR;
    std::vector<char*> argv { program.data() };
    std::string argument = test.command_line;
    if (!argument.empty())
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("FORMS_SCRIPT");
    if (started != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Script : public ::testing::TestWithParam<ScriptCase> {
protected:
    TemporaryRoot m_root;
};

TEST_P(Script, PrintsTheExpectedTranscript)
{
    write_native(m_root.path() / "c" / "site" / "index.html", k_site_page);
    std::filesystem::path output = m_root.path() / "output.txt";
    ASSERT_EQ(run_editor(GetParam(), output), 0);
    EXPECT_EQ(read_native(output), read_native(scripts_folder() + GetParam().script + ".expected"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Script,
    ::testing::Values(ScriptCase { "main_window", "" }, ScriptCase { "save_questions", "" },
        ScriptCase { "open_edit_save", "\"C:\\site\\index.html\"" }, ScriptCase { "html_insertion", "" },
        ScriptCase { "style_commands", "" }, ScriptCase { "dialog_openers", "" }),
    [](const auto& info) { return info.param.script; });

} // namespace
} // namespace editor::testing
