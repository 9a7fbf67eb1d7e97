/*
 * Tests the forms services through the test backend: message and input boxes take answers queued
 * in advance, common dialogs take queued file names, and each box shown is written to the
 * transcript as one line ending in "-> answer". Each test loads the main window with start(). A
 * first events() call drops what loading logged, so later comparisons see only the events of the
 * action under test. The fixture keeps a window running after a run-time error; InstallerServices
 * ends the program instead. The handlers under test are those of MainWindow.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/ErrorMode.h"
#include "platform/forms/Services.h"
#include "platform/forms/UserInput.h"

namespace forms_test {
namespace {

using Services = FormsFixture;

// The queued no is not cancel, so cmdAsk_Click goes on to the input box, and both boxes appear in
// the transcript in the order they were shown.
TEST_F(Services, QueuedAnswersGoToMessageBoxesAndPrompts)
{
    start();
    backend().queue_answer(Answer::no);
    backend().queue_input("my comment");
    input::click(main_window().cmdAsk);
    EXPECT_EQ(main_window().Text2.Text(), "my comment");
    ASSERT_EQ(backend().transcript().size(), 2u);
    EXPECT_EQ(backend().transcript()[0],
        R"(msgbox "Forms Test" "Do you want to save this Document?" yesnocancel question -> no)");
    EXPECT_EQ(backend().transcript()[1],
        R"(input "Add Comment" "Input your comment to display in coding window." -> "my comment")");
}

// A queued nullopt stands for the Cancel button of the input box, which gives "" and so replaces
// "before" in Text2. The yes answer gets the handler past its cancel check.
TEST_F(Services, CancelOfAPromptGivesTheEmptyString)
{
    start();
    backend().queue_answer(Answer::yes);
    backend().queue_input(std::nullopt);
    main_window().Text2.set_Text("before");
    input::click(main_window().cmdAsk);
    EXPECT_EQ(main_window().Text2.Text(), "");
    EXPECT_EQ(backend().transcript().back(),
        R"(input "Add Comment" "Input your comment to display in coding window." -> "")");
}

// With nothing queued, message_box gives the first button of yes_no, and input_box gives "". Each
// box also writes an "unanswered:" line to stderr. The input box, given no title, uses "Forms
// Test".
TEST_F(Services, UnansweredTakesTheFirstButtonAndTheEmptyAnswer)
{
    start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(message_box("Sure?", Buttons::yes_no, Icon::exclamation, "Title"), Answer::yes);
    EXPECT_EQ(input_box("Name?"), "");
    std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find(R"(unanswered: msgbox "Title" "Sure?" yesno exclamation)"), std::string::npos);
    EXPECT_NE(complaints.find(R"(unanswered: input "Forms Test" "Name?")"), std::string::npos);
}

// The 7 passed to queue_answer comes back as the mismatch's line(). A box shown with no Buttons
// argument does not offer yes, so the queued answer throws instead of returning.
TEST_F(Services, AnAnswerTheBoxDoesNotOfferIsAScriptError)
{
    start();
    backend().queue_answer(Answer::yes, 7);
    try {
        message_box("Done.");
        FAIL() << "no mismatch";
    } catch (const AnswerMismatch& mismatch) {
        EXPECT_EQ(mismatch.line(), 7);
    }
}

// Three answers are queued in the order the boxes appear: Dialog2, then Dialog1, then the error
// report. Dialog2 has no CancelError, so its cancel keeps FileName and the handler goes on.
// Dialog1 throws error 32755, which ends the handler before its log line.
TEST_F(Services, CommonDialogCancelWithAndWithoutCancelError)
{
    start();
    events();
    main_window().Dialog2.set_FileName("C:\\old.bmp");
    backend().queue_file(std::nullopt);  // Dialog2 (no CancelError): FileName stays
    backend().queue_file(std::nullopt);  // Dialog1 (CancelError): error 32755
    backend().queue_answer(Answer::ok);  // the run-time error report
    input::click(main_window().cmdOpen);
    EXPECT_EQ(events(), "Text1_LostFocus;Dialog2 C:\\old.bmp;");
    const auto& lines = backend().transcript();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"(dialog open "Select an Image..." -> cancel)");
    EXPECT_EQ(lines[1], R"(dialog open "Open Document" -> cancel)");
    EXPECT_EQ(lines[2], R"(msgbox "Forms Test" "Run-time error '32755':\n\nCancel was selected." ok critical -> ok)");
    EXPECT_FALSE(app().finished());  // the editor setting keeps running

    // In the second round both dialogs return a file, so both log lines appear.
    backend().queue_file("C:\\a.bmp");
    backend().queue_file("C:\\page.html");
    input::click(main_window().cmdOpen);
    EXPECT_EQ(events(), "Dialog2 C:\\a.bmp;Dialog1 C:\\page.html;");
}

// skip swallows the path_not_found error of the middle statement, so "three" is still logged. No
// report box is shown, so the transcript stays empty.
TEST_F(Services, SkipOnErrorGoesOnWithTheNextStatement)
{
    start();
    events();
    input::click(main_window().cmdSkip);
    EXPECT_EQ(events(), "Text1_LostFocus;one;three;");
    EXPECT_TRUE(backend().transcript().empty());
}

// Error 53 is shown in the report box and the program goes on, so a later click is still
// dispatched and logs.
TEST_F(Services, TheEditorShowsTheRunTimeErrorReportAndKeepsRunning)
{
    start();
    events();
    input::click(main_window().cmdFail);
    EXPECT_EQ(backend().transcript().back(),
        R"(msgbox "Forms Test" "Run-time error '53':\n\nFile not found" ok critical -> ok)");
    EXPECT_FALSE(app().finished());
    EXPECT_TRUE(input::click(main_window().Command1));
    EXPECT_EQ(events(), "Text1_LostFocus;before;Command1_Click;");
}

// end_program stops cmdEnd_Click after "ending", rejects later clicks and stops Timer1, so 1000 ms
// of clock gives no ticks. The windows are not unloaded.
TEST_F(Services, EndProgramUnwindsAndNoFurtherHandlerRuns)
{
    start();
    events();
    input::click(main_window().cmdEnd);
    EXPECT_TRUE(app().finished());
    EXPECT_EQ(app().exit_status(), exit_status::normal);
    EXPECT_FALSE(input::click(main_window().Command1));
    backend().advance(1000);
    EXPECT_EQ(main_window().ticks, 0);
    EXPECT_EQ(events(), "Text1_LostFocus;ending;");
    EXPECT_TRUE(main_window().loaded());  // no window unloads
}

// Text and HTML are held apart on the clipboard. screen_fonts gives the same list on each call.
TEST_F(Services, ClipboardAndScreenFonts)
{
    start();
    clipboard::set_text("#FF8000");
    clipboard::set_html("<b>x</b>");
    EXPECT_EQ(clipboard::text(), "#FF8000");
    EXPECT_EQ(clipboard::html(), "<b>x</b>");
    clipboard::clear();
    EXPECT_EQ(clipboard::text(), "");
    auto fonts = screen_fonts();
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.front(), "Arial");
    EXPECT_EQ(fonts, screen_fonts());
}

// The same fixture, but a run-time error ends the program, as the "installer" argument does in the
// test program.
class InstallerServices : public FormsFixture {
protected:
    InstallerServices()
        : FormsFixture(OnRuntimeError::end_program)
    {
    }
};

// The report box is still shown before the end. The exit status is runtime_error, and "before" is
// logged because the throw comes after it.
TEST_F(InstallerServices, TheInstallerShowsTheReportAndEndsAtOnce)
{
    start();
    events();
    input::click(main_window().cmdFail);
    EXPECT_EQ(backend().transcript().back(),
        R"(msgbox "Forms Test" "Run-time error '53':\n\nFile not found" ok critical -> ok)");
    EXPECT_TRUE(app().finished());
    EXPECT_EQ(app().exit_status(), exit_status::runtime_error);
    EXPECT_FALSE(input::click(main_window().Command1));
    EXPECT_EQ(events(), "Text1_LostFocus;before;");
}

// The throwing Change handler replaces the bound one. The error raised in the inner dispatch also
// ends the outer handler, so "not reached" is never logged.
TEST_F(InstallerServices, AnErrorInANestedEventEndsTheWholeHandler)
{
    start();
    events();
    main_window().Text1.Change = [&] { throw platform::Error(platform::error_number::permission_denied); };
    app().dispatch([&] {
        main_window().log("outer");
        app().dispatch([&] { main_window().Text1.set_Text("x"); });
        main_window().log("not reached");
    });
    EXPECT_TRUE(app().finished());
    EXPECT_EQ(events(), "outer;");
}

}  // namespace
}  // namespace forms_test
