// The editor program under scripts: the insert dialogs reached through the main
// window's buttons and menu items.

#include "InsertDialogFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace editor::testing {
namespace {

std::string scripts_folder()
{
    return std::string(TESSARY_SOURCE_DIR) + "/tests/editor/dialogs/insert/scripts/";
}

// Runs the program with the script and a document on its command line, without
// a shell; gives its exit status.
int run_editor(const std::string& script, const std::string& document, const std::filesystem::path& output)
{
    std::string script_path = scripts_folder() + script + ".script";
    setenv("FORMS_SCRIPT", script_path.c_str(), 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = TESSARY_EDITOR;
    std::string argument = document;
    std::vector<char*> argv { program.data(), argument.data(), nullptr };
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

class ProgramScript : public ::testing::TestWithParam<const char*> {
protected:
    TemporaryRoot m_root;
};

TEST_P(ProgramScript, PrintsTheExpectedTranscript)
{
    write_native(m_root.path() / "c" / "site" / "index.html",
        "<html><head><title>T</title></head><body><p>Start</p></body></html>");
    std::filesystem::path output = m_root.path() / "output.txt";
    ASSERT_EQ(run_editor(GetParam(), "C:\\site\\index.html", output), 0);
    EXPECT_EQ(read_native(output), read_native(scripts_folder() + GetParam() + ".expected"));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ProgramScript, ::testing::Values("openers", "build_and_save"),
    [](const auto& info) { return std::string(info.param); });

TEST(ProgramScriptSave, TheSavedPageHoldsTheBuiltElements)
{
    TemporaryRoot root;
    write_native(root.path() / "c" / "site" / "index.html",
        "<html><head><title>T</title></head><body><p>Start</p></body></html>");
    ASSERT_EQ(run_editor("build_and_save", "C:\\site\\index.html", root.path() / "output.txt"), 0);
    std::string saved = read_native(root.path() / "c" / "site" / "index.html");
    EXPECT_NE(saved.find("<table border =1 BorderColor=\"#000000\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<HR size=1 color=#000000 width=80%>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Direction=\"Down\"Scrolldelay=75"), std::string::npos) << saved;
}

} // namespace
} // namespace editor::testing
