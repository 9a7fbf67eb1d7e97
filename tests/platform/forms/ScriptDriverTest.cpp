/*
 * Tests ScriptDriver, which runs a line-based command script against the test window on the
 * headless backend. The driver prints values to an output stream and writes complaints to an error
 * stream. Driver::run loads the script and calls run_before_start. On success it shows the main
 * window and runs the rest, returning the exit status. The parameterised cases check that a bad
 * line ends with exit_status::script_error and names the file and line. The other tests cover
 * print, set and call, answers to prompts, modal windows, and how the program's end relates to the
 * script's end.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/Services.h"
#include "platform/forms/headless/ScriptDriver.h"

#include <ostream>
#include <sstream>

namespace forms_test {
namespace {

class Driver : public FormsFixture {
protected:
    // Runs a script after the test window's start; the status, output and
    // complaints.
    int run(const std::string& script)
    {
        // The driver writes to the fixture's own streams, so out() and err() can read them after
        // the run.
        ScriptDriver driver(app(), backend(), m_out, m_err);
        driver.load_text(script, "test.script");
        // The backend echoes its own output, such as answered input boxes and program starts, into
        // the same output stream.
        backend().set_echo(&m_out);
        // A nonzero status before the start ends the run without showing the window.
        if (int status = driver.run_before_start(); status != 0)
            return status;
        start();
        return driver.run();
    }
    std::string out() const { return m_out.str(); }
    std::string err() const { return m_err.str(); }

private:
    std::ostringstream m_out;
    std::ostringstream m_err;
};

struct FailingScript {
    const char* script;
    const char* message;
};

// Printing the message lets gtest describe a failing case by it.
std::ostream& operator<<(std::ostream& out, const FailingScript& failing)
{
    return out << failing.message;
}

class DriverFailure : public Driver, public testing::WithParamInterface<FailingScript> { };

TEST_P(DriverFailure, EndsWithStatusTwoNamingTheLine)
{
    // The message may appear anywhere in the error stream, so other complaints around it do not
    // fail the check.
    EXPECT_EQ(run(GetParam().script), exit_status::script_error);
    EXPECT_NE(err().find(GetParam().message), std::string::npos) << err();
}

INSTANTIATE_TEST_SUITE_P(Scripts, DriverFailure,
    testing::Values(FailingScript { "click Form1.Command1\n\nfrobnicate Form1\n", "test.script:3: unknown command frobnicate" },
        FailingScript { "click Form9.Command1\n", "test.script:1: unknown path Form9" },
        FailingScript { "# comment\nprint Form1.Text1.Colour\n", "test.script:2: Text1 has no property Colour" },
        FailingScript { "type Form1.Nothing \"x\"\n", "test.script:1: unknown path Form1.Nothing" },
        FailingScript { "choose Form1.List1 \"<q>\"\n", "test.script:1: List1 has no item \"<q>\"" },
        FailingScript { "key Form1.Text1 Ctrl+Hyper\n", "test.script:1: unknown key Ctrl+Hyper" },
        FailingScript { "type Form1.Text1 \"open\n", "test.script:1: unterminated string" },
        FailingScript { "wait soon\n", "test.script:1: wait takes milliseconds" },
        FailingScript { "answer yes\nclick Form1.cmdFail\n", "test.script:1: answer yes does not fit" },
        FailingScript { "select Form1.Text1 \"x\"\n", "test.script:1: Text1 has no text to select" },
        FailingScript { "set Form1.Text1.Text bare\n", "test.script:1: bad value bare" },
        FailingScript { "drop Form1.Nothing\n", "test.script:1: unknown path Form1.Nothing" }));

TEST_F(Driver, PrintSetAndCallActAsCode)
{
    EXPECT_EQ(run("set Form1.Text1.Text \"a \\\"b\\\"\"\n"
                  "print Form1.Text1.Text\n"
                  "print Form1.Text1.Visible\n"
                  "print Form1.Text1.Font.Size\n"
                  "print Form1.Caption\n"
                  "set Form1.Slider1.Value 300\n"
                  "call Form1.List1.AddItem \"<u>\"\n"
                  "print Form1.List1.List(3)\n"
                  "set Clipboard.Text \"#FF8000\"\n"
                  "print Clipboard.Text\n"
                  "call Form1.List1.RemoveItem 7\n"
                  "call Form1.Text1.SetFocus\n"
                  "print Form1.ActiveControl\n"),
        0);
    // A failing line prints its error number and message and the script goes on: Slider1 refuses
    // 300 with 380, and RemoveItem 7 on the four-item list gives 381.
    EXPECT_EQ(out(),
        "a \"b\"\nTrue\n9\nForms Test\nerror 380 \"Invalid property value\"\n<u>\n#FF8000\n"
        "error 381 \"Invalid property array index\"\nText1\n");
}

TEST_F(Driver, AnswersBeforeTheFirstCommandServeTheStartUp)
{
    // The Load handler asks input_box, which the script's leading input line answers.
    main_window().Load = [&] { main_window().Text1.set_Text(input_box("Who?")); };
    EXPECT_EQ(run("input \"Ann\"\nprint Form1.Text1.Text\n"), 0);
    // The answer is echoed with the window's title and the prompt.
    EXPECT_EQ(out(), "input \"Forms Test\" \"Who?\" -> \"Ann\"\nAnn\n");
}

TEST_F(Driver, TheScriptStopsWhenTheProgramEnds)
{
    // cmdEnd ends the program, so the next line only raises a complaint and prints nothing, while
    // the status stays 0.
    EXPECT_EQ(run("click Form1.cmdEnd\nprint Form1.Text1.Text\n"), 0);
    EXPECT_EQ(out(), "");
    EXPECT_NE(err().find("test.script:2: the program has ended"), std::string::npos);
    EXPECT_TRUE(app().finished());
}

TEST_F(Driver, TheEndOfTheScriptEndsTheProgramWithoutUnloading)
{
    EXPECT_EQ(run("print Form1.Loaded\n"), 0);
    EXPECT_EQ(out(), "True\n");
    EXPECT_TRUE(app().finished());
    EXPECT_TRUE(main_window().loaded());
}

TEST_F(Driver, ProgramStartsAreEchoed)
{
    main_window().Load = [] { echo_program_start("notepad.exe C:\\doc\\readme.txt", "normal_no_focus"); };
    EXPECT_EQ(run("print Form1.Loaded\n"), 0);
    // The echo quotes the command line, doubling its backslashes.
    EXPECT_EQ(out(), "start \"notepad.exe C:\\\\doc\\\\readme.txt\" normal_no_focus\nTrue\n");
}

TEST_F(Driver, InputToADisabledWindowIsIgnoredWithANote)
{
    // F5 opens the dialog, as Form2_Load in the log shows, which disables Form1, so the Ctrl+S
    // line is ignored with a note.
    EXPECT_EQ(run("key Form1.Text1 F5\nkey Form1.Text1 Ctrl+S\nprint Form1.Events.Caption\n"), 0);
    EXPECT_NE(err().find("test.script:2: key Form1.Text1 Ctrl+S: ignored"), std::string::npos);
    EXPECT_EQ(out(), "Load;Resize;Activate;Text1_GotFocus;Form2_Load;Text1_LostFocus;Deactivate;\n");
}

// A window shown modal takes the lines that follow until it closes, and only
// then does the handler that showed it go on; the other windows take no input.
TEST_F(Driver, AWindowShownModalTakesTheLinesUntilItCloses)
{
    // The handler's next line runs only after the modal dialog has closed.
    main_window().Command1.Click = [this] {
        form<DialogWindow>().show_modal(main_window());
        main_window().Text1.set_Text(form<DialogWindow>().loaded() ? "open" : "closed");
    };
    EXPECT_EQ(run("click Form1.Command1\nprint Form2.Active\nclick Form1.Check1\nset Form2.Text1.Text \"x\"\n"
                  "click Form2.cmdClose\nprint Form1.Text1.Text\n"), 0);
    // "closed" shows the handler went on only after cmdClose unloaded the dialog.
    EXPECT_EQ(out(), "True\nclosed\n");
    EXPECT_NE(err().find("test.script:3: click Form1.Check1: ignored"), std::string::npos) << err();
    // The ignored click left Check1 unchecked.
    EXPECT_FALSE(main_window().Check1.Value());
}

TEST_F(Driver, TheScriptsEndInsideAModalWindowEndsTheProgram)
{
    main_window().Command1.Click = [this] {
        form<DialogWindow>().show_modal(main_window());
        main_window().Text1.set_Text("went on");
    };
    EXPECT_EQ(run("click Form1.Command1\nprint Form2.Loaded\n"), 0);
    EXPECT_EQ(out(), "True\n");
    EXPECT_TRUE(app().finished());
    // The script ended while the modal dialog was open, so the handler never went on.
    EXPECT_NE(main_window().Text1.Text(), "went on");
}

// Enter clicks a window's default button, Escape its cancel button, from
// whichever control has the focus.
TEST_F(Driver, EnterAndEscapeReachTheDefaultAndCancelButtons)
{
    main_window().Command1.Click = [this] { form<DialogWindow>().show_modal(main_window()); };
    main_window().cmdAsk.Click = [this] { main_window().Text1.set_Text("asked"); };
    // Escape in the dialog clicks its cancel button, which unloads it, and Enter in Form1's Text1
    // clicks the default cmdAsk.
    EXPECT_EQ(run("click Form1.Command1\nset Form2.cmdClose.Cancel True\nkey Form2.Text1 Escape\nprint Form2.Loaded\n"
                  "set Form1.cmdAsk.Default True\nkey Form1.Text1 Enter\nprint Form1.Text1.Text\n"), 0);
    EXPECT_EQ(out(), "False\nasked\n");
}

TEST_F(Driver, DropRaisesTheControlsDragDrop)
{
    main_window().Picture1.DragDrop = [&] { main_window().log("Picture1_DragDrop"); };
    // The script clears the log before the drop so that only the drop's event prints.
    EXPECT_EQ(run("set Form1.Events.Caption \"\"\ndrop Form1.Picture1\nprint Form1.Events.Caption\n"), 0);
    EXPECT_EQ(out(), "Picture1_DragDrop;\n");
}

}  // namespace
}  // namespace forms_test
