// Runs the editor program under scripts that open the dialogs through the main
// window's buttons and menu items, and compares its standard output with the
// expected text.

#include "ToolsFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace editor::testing {
namespace {

std::string scripts_folder()
{
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/dialogs/tools/scripts/";
}

// Runs the program with the script, without a shell; gives its exit status.
int run_editor(const std::string& script, const std::filesystem::path& output)
{
    std::string path = scripts_folder() + script + ".script";
    setenv("FORMS_SCRIPT", path.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = TESSARY_EDITOR;
    std::vector<char*> argv { program.data(), nullptr };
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

class DialogScript : public ::testing::TestWithParam<std::string> {
protected:
    TemporaryRoot m_root;
};

TEST_P(DialogScript, PrintsTheExpectedTranscript)
{
    write_native(
        m_root.path() / "c" / "web" / "site.html", "<html><head><title>Site</title></head><body>Far</body></html>");
    std::filesystem::path output = m_root.path() / "output.txt";
    ASSERT_EQ(run_editor(GetParam(), output), 0);
    EXPECT_EQ(read_native(output), read_native(scripts_folder() + GetParam() + ".expected"));
}

INSTANTIATE_TEST_SUITE_P(ToolScripts, DialogScript,
    ::testing::Values("code_editor", "style_editor", "quick_preview", "open_web_site", "about", "media", "auto_link"),
    [](const auto& info) { return info.param; });

} // namespace
} // namespace editor::testing
