// Runs the test window as a program with FORMS_SCRIPT set and compares its
// standard output with the expected text beside each script.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ProgramRun run_program(const std::string& script, const std::string& argument, const std::filesystem::path& root)
{
    auto folder = std::filesystem::temp_directory_path() / ("forms-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string out_path = (folder / "out").string();
    std::string err_path = (folder / "err").string();

    std::vector<std::string> environment { "FORMS_SCRIPT=" + script, "TESSARY_ROOT=" + root.string() };
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!entry.starts_with("FORMS_") && !entry.starts_with("TESSARY_ROOT="))
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = FORMS_TEST_PROGRAM;
    std::vector<char*> argv { program.data() };
    std::string arg = argument;
    if (!arg.empty())
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProgramRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = read_file(out_path);
    run.err = read_file(err_path);
    std::filesystem::remove_all(folder);
    return run;
}

struct ScriptCase {
    const char* name;      // scripts/NAME.script, expected output scripts/NAME.out
    const char* argument;  // the program's command line
    int status;
    const char* complaint;  // expected in standard error, or ""
};

std::ostream& operator<<(std::ostream& out, const ScriptCase& script)
{
    return out << script.name;
}

class ScriptProgram : public testing::TestWithParam<ScriptCase> { };

TEST_P(ScriptProgram, PrintsTheExpectedOutput)
{
    const ScriptCase& c = GetParam();
    std::filesystem::path scripts = FORMS_TEST_SCRIPTS;
    auto root = std::filesystem::temp_directory_path() / ("forms-root-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "c" / "Program Files");
    ProgramRun run = run_program((scripts / (std::string(c.name) + ".script")).string(), c.argument, root);
    std::filesystem::remove_all(root);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.out, read_file(scripts / (std::string(c.name) + ".out"))) << run.err;
    EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptProgram,
    testing::Values(ScriptCase { "controls", "", 0, "" },
        ScriptCase { "dialogs", "", 0, "" },
        ScriptCase { "timers", "", 0, "" },
        ScriptCase { "editor_error", "", 0, "" },
        ScriptCase { "installer_error", "installer", 1, "the program has ended" },
        ScriptCase { "unknown_command", "", 2, "unknown_command.script:4: unknown command press" }),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

}  // namespace
