// Runs the test window as a program with FORMS_SCRIPT set and compares its
// standard output with the expected text beside each script.

#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Reads the whole file in binary mode, so line endings are compared exactly as stored.
std::string read_file(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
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
    // A root named by the process id keeps parallel runs apart.
    auto root = std::filesystem::temp_directory_path() / ("forms-root-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "c" / "Program Files");
    std::vector<std::string> arguments;
    // An empty argument means the program gets no arguments at all, not a single empty one.
    if (*c.argument)
        arguments.push_back(c.argument);
    // The program finds its script through FORMS_SCRIPT and runs in the fresh root given by
    // TESSARY_ROOT.
    tessary_test::ProgramRun run = tessary_test::run_program(FORMS_TEST_PROGRAM, arguments,
        std::filesystem::current_path(),
        { "FORMS_SCRIPT=" + (scripts / (std::string(c.name) + ".script")).string(), "TESSARY_ROOT=" + root.string() });
    // The root is removed before the checks, so it is gone whatever they find.
    std::filesystem::remove_all(root);
    EXPECT_EQ(run.status, c.status) << run.errors;
    EXPECT_EQ(run.output, read_file(scripts / (std::string(c.name) + ".out"))) << run.errors;
    // An empty complaint is found in any text, so those cases check nothing in standard error.
    EXPECT_NE(run.errors.find(c.complaint), std::string::npos) << run.errors;
}

// The name generator makes each case's test name its script name.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptProgram,
    testing::Values(ScriptCase { "controls", "", 0, "" },
        ScriptCase { "dialogs", "", 0, "" },
        ScriptCase { "timers", "", 0, "" },
        ScriptCase { "editor_error", "", 0, "" },
        ScriptCase { "installer_error", "installer", 1, "the program has ended" },
        ScriptCase { "unknown_command", "", 2, "unknown_command.script:4: unknown command press" }),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

}  // namespace
