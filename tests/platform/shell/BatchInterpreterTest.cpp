#include "platform/shell/BatchInterpreter.h"

#include "platform/error/Error.h"
#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>
#include <sstream>

namespace platform::shell {
namespace {

using tessary_testing::write_native;

// Runs batch files with a runner that records each program instead of running it.
class BatchInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old folder is saved before any change, so TearDown can return there even after a
        // batch runs cd.
        m_previous = std::filesystem::current_path();
        // Only these files exist: the searches in the tests find regedit.exe and regsvr32.exe
        // here, and the if exist test checks COMDLG32.ocx.
        write_native(m_root.path() / "c/WINDOWS/system32/dllcache/regedit.exe", "x");
        write_native(m_root.path() / "c/WINDOWS/system32/regsvr32.exe", "x");
        write_native(m_root.path() / "c/Program files/Brenix HTML Editor/COMDLG32.ocx", "x");
        // With the c folder current, the prompt the interpreter echoes reads C:\> and relative
        // names resolve under C:.
        std::filesystem::current_path(m_root.path() / "c");
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    // Writes the batch file C:\test\run.bat and runs it; gives its error level.
    int run(const std::string& text, const std::vector<std::string>& arguments = {})
    {
        write_native(m_root.path() / "c/test/run.bat", text);
        // Each call builds its own interpreter over the fixture's streams, so m_runs, m_out and
        // m_err gather across all calls within one test.
        BatchInterpreter interpreter(
            m_out, m_err, [this](const std::string& program, const std::vector<std::string>& args, bool wait) {
                // For example, a start of regsvr32.exe with /s and a.ocx that does not wait is
                // recorded as "WINDOWS/system32/regsvr32.exe (no wait) [/s] [a.ocx]".
                std::string line = relative(program) + (wait ? "" : " (no wait)");
                for (const auto& a : args)
                    line += " [" + a + "]";
                m_runs.push_back(line);
                return m_exit_status;
            });
        return interpreter.run_file("C:\\test\\run.bat", arguments);
    }

    std::string relative(const std::string& native)
    {
        // The result uses forward slashes and is relative to the C: folder, so expectations do not
        // depend on where the temporary root lies.
        return std::filesystem::path(native).lexically_relative(m_root.path() / "c").generic_string();
    }

    tessary_testing::TemporaryRoot m_root;
    std::filesystem::path m_previous;
    std::ostringstream m_out;
    std::ostringstream m_err;
    std::vector<std::string> m_runs;
    // The runner returns this status for every program, and it becomes the batch's error level.
    int m_exit_status = 0;
};

TEST_F(BatchInterpreterTest, RunsTheRegistrationBatchSilently)
{
    // A blank after @echo off must still turn echo off, and the drive path after /s is passed on
    // unchanged as an argument.
    EXPECT_EQ(run("@echo off \r\nC:\\WINDOWS\\system32\\dllcache\\regedit.exe /s C:\\Calyra\\ext\\regmod.reg"), 0);
    EXPECT_EQ(m_runs,
        std::vector<std::string> { "WINDOWS/system32/dllcache/regedit.exe [/s] [C:\\Calyra\\ext\\regmod.reg]" });
    EXPECT_EQ(m_out.str(), "");
}

TEST_F(BatchInterpreterTest, RunsTheModuleRegistrationLines)
{
    run("@echo off\r\n"
        "rem registers the controls\r\n"
        ":: beside this file\r\n"
        "cd /d \"C:\\Program files\\Brenix HTML Editor\"\r\n"
        "regsvr32 /s COMDLG32.ocx >nul 2>&1\r\n"
        "\r\n"
        "regsvr32 /s \"%~dp0velmora.ocx\"\r\n"
        "pause\r\n");
    // The >nul 2>&1 redirection does not reach the argument list.
    EXPECT_EQ(m_runs,
        (std::vector<std::string> { "WINDOWS/system32/regsvr32.exe [/s] [COMDLG32.ocx]",
            "WINDOWS/system32/regsvr32.exe [/s] [C:\\test\\velmora.ocx]" }));
    // The cd stays in effect for the process after the batch ends.
    EXPECT_EQ(relative(std::filesystem::current_path().string()), "Program files/Brenix HTML Editor");
    EXPECT_EQ(m_err.str(), "");
}

TEST_F(BatchInterpreterTest, EchoesLinesUntilEchoIsOff)
{
    run("echo Registering...\r\n@echo Quiet\r\necho off\r\necho\r\necho.\r\necho Done\r\n");
    // Traced: with echo on, each line is shown after the prompt "C:\>" and then its output. The @
    // line prints only "Quiet", and "echo off" is itself echoed before it takes effect. A bare
    // echo then reports "ECHO is off.", and "echo." prints an empty line.
    EXPECT_EQ(m_out.str(), "C:\\>echo Registering...\nRegistering...\nQuiet\nC:\\>echo off\nECHO is off.\n\nDone\n");
}

TEST_F(BatchInterpreterTest, ExpandsArgumentsAndVariables)
{
    // The batch sees this through the environment. set may leave LOCAL in the process environment,
    // so both are removed afterwards.
    setenv("TESSARY_BATCH_TEST", "value", 1);
    run("@echo off\r\necho %0 [%1] [%2] [%3] %*\r\necho %TESSARY_BATCH_TEST% [%UNSET_VARIABLE%] 100%%\r\n"
        "set LOCAL=here\r\necho %LOCAL% %CD%\r\n",
        { "a", "b c" });
    unsetenv("TESSARY_BATCH_TEST");
    unsetenv("LOCAL");
    // %0 is the batch path as given, and "b c" stays one argument with its blank. %* joins the
    // arguments. Unset variables expand to nothing, %% becomes one %, and %CD% is C:\.
    EXPECT_EQ(m_out.str(), "C:\\test\\run.bat [a] [b c] [] a b c\nvalue [] 100%\nhere C:\\\n");
}

TEST_F(BatchInterpreterTest, AMissingProgramIsReportedAndTheBatchGoesOn)
{
    // An unknown command writes the two-line message to the error stream and the batch goes on, so
    // the level stays 0 and regsvr32 still runs once.
    EXPECT_EQ(run("@echo off\r\nnosuchprogram /x\r\nregsvr32 /s x.ocx\r\n"), 0);
    EXPECT_EQ(m_err.str(),
        "'nosuchprogram' is not recognized as an internal or external command,\noperable program or batch file.\n");
    EXPECT_EQ(m_runs.size(), 1u);
}

TEST_F(BatchInterpreterTest, ErrorLevelsJumpsAndTests)
{
    // Every recorded program returns 3, so after one.ocx runs the error level is 3.
    m_exit_status = 3;
    // "if errorlevel N" holds when the level is at least N, so 3 passes and 4 does not. goto end
    // skips the missing label, and exit /b 7 ends the batch with level 7 before the last echo.
    int level = run("@echo off\r\n"
                    "if not exist C:\\WINDOWS\\system32\\regsvr32.exe goto missing\r\n"
                    "if exist \"C:\\Program files\\Brenix HTML Editor\\COMDLG32.ocx\" regsvr32 /s one.ocx\r\n"
                    "if errorlevel 3 echo level %ERRORLEVEL%\r\n"
                    "if errorlevel 4 echo never\r\n"
                    "goto end\r\n"
                    ":missing\r\n"
                    "echo missing\r\n"
                    ":end\r\n"
                    "exit /b 7\r\n"
                    "echo after exit\r\n");
    EXPECT_EQ(level, 7);
    EXPECT_EQ(m_out.str(), "level 3\n");
    EXPECT_EQ(m_runs, std::vector<std::string> { "WINDOWS/system32/regsvr32.exe [/s] [one.ocx]" });
}

TEST_F(BatchInterpreterTest, CallComesBackAndAPlainBatchNameDoesNot)
{
    write_native(m_root.path() / "c/test/inner.bat", "@echo inner %1\r\n");
    run("@echo off\r\ncall inner.bat first\r\ncd test\r\ncall inner.bat second\r\ninner third\r\necho not reached\r\n");
    EXPECT_EQ(m_out.str(), "inner second\ninner third\n");
    EXPECT_EQ(m_err.str(),
        "'inner.bat' is not recognized as an internal or external command,\noperable program or batch file.\n");
}

TEST_F(BatchInterpreterTest, StartDoesNotWait)
{
    // The empty quoted title and /min are consumed and the program is started without waiting;
    // /wait makes the second start wait.
    run("@echo off\r\nstart \"\" /min regsvr32 /s a.ocx\r\nstart /wait regsvr32 b.ocx\r\n");
    EXPECT_EQ(m_runs,
        (std::vector<std::string> {
            "WINDOWS/system32/regsvr32.exe (no wait) [/s] [a.ocx]", "WINDOWS/system32/regsvr32.exe [b.ocx]" }));
}

TEST_F(BatchInterpreterTest, AMissingBatchFileIsAnError)
{
    // No runner is given, as none is needed to read a file; a missing batch file throws an Error
    // numbered file_not_found instead of giving a level.
    BatchInterpreter interpreter(m_out, m_err);
    try {
        interpreter.run_file("C:\\missing.bat", {});
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.number(), error_number::file_not_found);
    }
}

} // namespace
} // namespace platform::shell
