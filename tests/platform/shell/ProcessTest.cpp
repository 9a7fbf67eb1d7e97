/*
 * Tests run_program, which starts a native program with its arguments and a window style, waits
 * for it and gives its exit status. Each test points ARGUMENT_ECHO_OUTPUT into its temporary root,
 * so the echo program ARGUMENT_ECHO writes what it received there. error_of turns a thrown Error
 * into its number, and gives 0 when the start succeeds.
 */
#include "platform/shell/Process.h"

#include "platform/error/Error.h"
#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::shell {
namespace {

using tessary_testing::read_native;
using tessary_testing::write_native;

class Process : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_output = m_root.path() / "echo.txt";
        // This is set before each test and removed after it, so echo runs in other tests do not
        // write here.
        setenv("ARGUMENT_ECHO_OUTPUT", m_output.c_str(), 1);
    }
    void TearDown() override { unsetenv("ARGUMENT_ECHO_OUTPUT"); }

    int error_of(const std::string& program)
    {
        try {
            run_program(program, {}, WindowStyle::hidden);
        } catch (const Error& error) {
            return error.number();
        }
        return 0;
    }

    tessary_testing::TemporaryRoot m_root;
    std::filesystem::path m_output;
};

TEST_F(Process, PassesArgumentsUnchangedAndTellsTheWindowStyle)
{
    // Quotes, an empty string and shell characters must reach the program byte for byte. The
    // status 5 is the echo program's count of its arguments, and the window style arrives as text
    // in TESSARY_WINDOW_STYLE.
    std::vector<std::string> arguments { "/s", "C:\\a b\\x.reg", "\"quoted\"", "", "$HOME;`x`" };
    EXPECT_EQ(run_program(ARGUMENT_ECHO, arguments, WindowStyle::normal_no_focus), 5);
    std::string expected = "/s\nC:\\a b\\x.reg\n\"quoted\"\n\n$HOME;`x`\ncwd "
        + std::filesystem::current_path().string() + "\nstyle normal_no_focus\ntail (none)\nscript (none)\n";
    EXPECT_EQ(read_native(m_output), expected);
}

TEST_F(Process, RunsACopyWithoutExecutePermission)
{
    std::filesystem::path copy = m_root.path() / "c/Tessary.exe";
    // A copy of the echo program without execute permission still runs, and afterwards its owner
    // execute bit is set.
    write_native(copy, read_native(ARGUMENT_ECHO));
    std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(run_program(copy.string(), { "one" }, WindowStyle::hidden), 1);
    EXPECT_NE(
        std::filesystem::status(copy).permissions() & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
}

TEST_F(Process, RefusesWhatIsNotAProgram)
{
    // A shell script, a text file, a folder and a missing path each throw before anything runs.
    // Files that are no program for this system give invalid_call, a folder or a missing file
    // gives file_not_found, and the echo output is never created.
    write_native(m_root.path() / "script.exe", "#!/bin/sh\necho no\n");
    write_native(m_root.path() / "text.exe", "MZ not for this system");
    std::filesystem::permissions(m_root.path() / "script.exe", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(m_root.path() / "folder.exe");
    EXPECT_EQ(error_of((m_root.path() / "script.exe").string()), error_number::invalid_call);
    EXPECT_EQ(error_of((m_root.path() / "text.exe").string()), error_number::invalid_call);
    EXPECT_EQ(error_of((m_root.path() / "folder.exe").string()), error_number::file_not_found);
    EXPECT_EQ(error_of((m_root.path() / "missing.exe").string()), error_number::file_not_found);
    EXPECT_FALSE(std::filesystem::exists(m_output));
}

} // namespace
} // namespace platform::shell
