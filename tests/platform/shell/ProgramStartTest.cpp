/*
 * Tests start_command, start_program and open_document under a headless forms application. With
 * FORMS_SCRIPT set, a start is resolved and echoed into the backend's transcript with its command
 * text and style, and the program is not run. Without FORMS_SCRIPT, the program is launched and
 * not waited for. With FORMS_START_SCRIPTS, a program with a script file there is run and waited
 * for. SetUp sets FORMS_SCRIPT before it creates the application and builds a C: tree with
 * C:\media current.
 */
#include "platform/shell/ProgramStart.h"

#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "tests/platform/shell/TestRoot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::shell {
namespace {

using tessary_testing::write_native;

// Starts under a script: each is found, echoed, and not run.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        setenv("FORMS_SCRIPT", "in-process", 1);
        auto backend = std::make_unique<forms::HeadlessBackend>();
        // The pointer is taken before the backend moves into the application, which then owns it,
        // so tests can still read its transcript.
        m_backend = backend.get();
        m_app
            = std::make_unique<forms::Application>("Test", "", forms::OnRuntimeError::keep_running, std::move(backend));
        write_native(m_root.path() / "c/media/reg.bat", "@echo off\r\n");
        write_native(m_root.path() / "c/media/ext/vantrel32.exe", "x");
        write_native(m_root.path() / "c/media/plugin/DhtmlEd.msi", "x");
        write_native(m_root.path() / "c/WINDOWS/system32/notepad.exe", "x");
        write_native(m_root.path() / "c/WINDOWS/system32/msiexec.exe", "x");
        write_native(m_root.path() / "c/Program files/Brenix HTML Editor/Tessary.exe", "x");
        std::filesystem::current_path(m_root.path() / "c/media");
    }
    void TearDown() override
    {
        unsetenv("FORMS_SCRIPT");
        std::filesystem::current_path(m_previous);
    }

    // Gives the number of the Error a start throws, or 0 when the start returns normally.
    template<class Start> int error_of(Start start)
    {
        try {
            start();
        } catch (const Error& error) {
            return error.number();
        }
        return 0;
    }

    tessary_testing::TemporaryRoot m_root;
    std::filesystem::path m_previous;
    forms::HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<forms::Application> m_app;
};

TEST_F(ProgramStart, EachStartIsEchoedWithItsCommandTextAndStyle)
{
    // cmd.exe lets reg.bat start; the next test shows a batch file failing without it.
    write_native(m_root.path() / "c/WINDOWS/system32/cmd.exe", "x");
    start_command("reg.bat", WindowStyle::hidden);
    start_command("notepad.exe C:\\Program files\\Brenix HTML Editor\\doc\\readme.txt", WindowStyle::normal_no_focus);
    start_command("ext\\vantrel32.exe", WindowStyle::normal_focus);
    start_program("C:\\Program files\\Brenix HTML Editor\\\\Tessary.exe", WindowStyle::normal_focus);
    open_document("plugin\\DhtmlEd.msi", WindowStyle::normal_focus);
    // Each entry writes the command text as a quoted string with backslashes and quotes escaped,
    // so one backslash shows as two. The text is the one given, not the path that was found.
    EXPECT_EQ(m_backend->transcript(),
        (std::vector<std::string> {
            "start \"reg.bat\" hidden",
            "start \"notepad.exe C:\\\\Program files\\\\Brenix HTML Editor\\\\doc\\\\readme.txt\" normal_no_focus",
            "start \"ext\\\\vantrel32.exe\" normal_focus",
            "start \"C:\\\\Program files\\\\Brenix HTML Editor\\\\\\\\Tessary.exe\" normal_focus",
            "start \"plugin\\\\DhtmlEd.msi\" normal_focus",
        }));
}

TEST_F(ProgramStart, AStartThatFindsNoProgramFailsAndIsNotEchoed)
{
    EXPECT_EQ(error_of([] { start_command("missing.exe", WindowStyle::hidden); }), error_number::file_not_found);
    // A batch file needs the command interpreter.
    EXPECT_EQ(error_of([] { start_command("reg.bat", WindowStyle::hidden); }), error_number::file_not_found);
    // An unquoted path with blanks names the program up to its first blank.
    EXPECT_EQ(error_of([] { start_command("C:\\Program files\\Brenix HTML Editor\\Tessary.exe", WindowStyle::normal_focus); }),
        error_number::file_not_found);
    // A missing document is file_not_found even when its extension has a system handler. An
    // existing document of an unknown type gives invalid_call.
    EXPECT_EQ(error_of([] { open_document("plugin\\missing.msi", WindowStyle::normal_focus); }),
        error_number::file_not_found);
    write_native(m_root.path() / "c/media/page.unknown", "x");
    EXPECT_EQ(error_of([] { open_document("page.unknown", WindowStyle::normal_focus); }), error_number::invalid_call);
    // No failed start leaves a transcript entry.
    EXPECT_TRUE(m_backend->transcript().empty());
}

TEST_F(ProgramStart, WithoutAScriptTheProgramRunsWithoutBeingWaitedFor)
{
    // Without FORMS_SCRIPT the echo program really runs. It writes into a named pipe so the test
    // can wait for a program that start_command does not wait for.
    unsetenv("FORMS_SCRIPT");
    std::filesystem::path pipe = m_root.path() / "echo.pipe";
    mkfifo(pipe.c_str(), 0600);
    setenv("ARGUMENT_ECHO_OUTPUT", pipe.c_str(), 1);
    // native maps the drive path into the temporary root, so the copy lies under C:\Program
    // files\Echo.
    write_native(m_root.native("C:\\Program files\\Echo\\echo.exe"), tessary_testing::read_native(ARGUMENT_ECHO));
    start_command("\"C:\\Program files\\Echo\\echo.exe\" a \"b c\" $HOME;ls", WindowStyle::normal_no_focus);
    std::string written = tessary_testing::read_pipe(pipe);
    unsetenv("ARGUMENT_ECHO_OUTPUT");
    // The quoted name with blanks is one program, "b c" is one argument, and $HOME;ls arrives
    // literally. The program runs in C:\media, its tail is the text after its name, and the start
    // is still echoed.
    EXPECT_EQ(written,
        "a\nb c\n$HOME;ls\ncwd " + m_root.native("C:\\media").string()
            + "\nstyle normal_no_focus\ntail a \"b c\" $HOME;ls\nscript (none)\n");
    EXPECT_EQ(m_backend->transcript(),
        std::vector<std::string> {
            "start \"\\\"C:\\\\Program files\\\\Echo\\\\echo.exe\\\" a \\\"b c\\\" $HOME;ls\" normal_no_focus" });
}

// With FORMS_START_SCRIPTS a scripted program's start is carried out and
// waited for; the started program gets its own script, or none.
TEST_F(ProgramStart, WithStartScriptsAScriptedStartRunsToItsEndUnderItsOwnScript)
{
    // The script is found under the program's file name plus .script, as echo.exe.script shows.
    std::filesystem::path scripts = m_root.path() / "scripts";
    write_native(scripts / "echo.exe.script", "print Form1.Caption\n");
    setenv("FORMS_START_SCRIPTS", scripts.c_str(), 1);
    std::filesystem::path output = m_root.path() / "echo.txt";
    setenv("ARGUMENT_ECHO_OUTPUT", output.c_str(), 1);
    write_native(m_root.native("C:\\Program files\\Echo\\echo.exe"), tessary_testing::read_native(ARGUMENT_ECHO));
    write_native(m_root.native("C:\\Program files\\Echo\\other.exe"), tessary_testing::read_native(ARGUMENT_ECHO));
    std::string folder = m_root.native("C:\\media").string();

    // This start is waited for, so the output can be read at once. The unquoted C:\My
    // Folder\a.txt splits at its blanks into two arguments, while the tail keeps the double blank.
    start_command("\"C:\\Program files\\Echo\\echo.exe\" C:\\My  Folder\\a.txt", WindowStyle::normal_no_focus);
    EXPECT_EQ(tessary_testing::read_native(output),
        "C:\\My\nFolder\\a.txt\ncwd " + folder + "\nstyle normal_no_focus\ntail C:\\My  Folder\\a.txt\nscript "
            + (scripts / "echo.exe.script").string() + "\n");
    // other.exe has no script file, so it runs with none and with an empty tail; the output file
    // is rewritten by each run.
    start_program("C:\\Program files\\Echo\\other.exe", WindowStyle::hidden);
    EXPECT_EQ(tessary_testing::read_native(output), "cwd " + folder + "\nstyle hidden\ntail \nscript (none)\n");
    unsetenv("ARGUMENT_ECHO_OUTPUT");
    unsetenv("FORMS_START_SCRIPTS");
    // Both starts are still echoed.
    EXPECT_EQ(m_backend->transcript().size(), 2u);
}

} // namespace
} // namespace platform::shell
