/*
 * Tests how the keyboard focus moves among the test window's controls and between its windows,
 * using FormsFixture's application on the headless backend. Each test calls start() to show the
 * main window. It then drives the window either through app().dispatch, which runs code as the
 * program would, or through the input:: functions, which act as the user and return whether the
 * input was taken. events() returns and clears the log of raised events, so a bare events() call
 * drops what the start logged before the steps under test.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/UserInput.h"

namespace forms_test {
namespace {

using Focus = FormsFixture;

TEST_F(Focus, TheFirstControlInTabOrderGetsTheFocusWhenTheWindowActivates)
{
    start();
    EXPECT_EQ(main_window().ActiveControl(), &main_window().Text1);
    EXPECT_TRUE(main_window().Text1.has_focus());
    // GotFocus follows Activate, so the first control gets the focus only once its window is
    // active.
    EXPECT_EQ(events(), "Load;Resize;Activate;Text1_GotFocus;");
}

TEST_F(Focus, SetFocusRaisesLostFocusThenGotFocus)
{
    start();
    // Drops the start's events so the next check sees only those raised by SetFocus.
    events();
    app().dispatch([&] { main_window().Text2.SetFocus(); });
    EXPECT_EQ(events(), "Text1_LostFocus;Text2_GotFocus;");
    // Focusing the control that already has the focus raises nothing.
    app().dispatch([&] { main_window().Text2.SetFocus(); });
    EXPECT_EQ(events(), "");
}

TEST_F(Focus, SetFocusFailsOnControlsThatCannotTakeIt)
{
    start();
    main_window().Text2.set_Enabled(false);
    EXPECT_THROW(main_window().Text2.SetFocus(), platform::Error);
    EXPECT_THROW(main_window().Label1.SetFocus(), platform::Error);
    // Hiding Frame1 makes SetFocus on Text1 throw too, so a hidden container blocks its contents.
    main_window().Frame1.set_Visible(false);
    EXPECT_THROW(main_window().Text1.SetFocus(), platform::Error);
}

TEST_F(Focus, SetFocusDuringLoadIsKeptForTheShow)
{
    start();
    app().dispatch([&] { main_window().unload(); });
    // The Load handler is replaced before the second show, so Load no longer appears in the log
    // and its SetFocus runs before the window is shown.
    main_window().Load = [&] { main_window().Text2.SetFocus(); };
    start();
    EXPECT_EQ(main_window().ActiveControl(), &main_window().Text2);
    EXPECT_EQ(events(), "Resize;Activate;Text2_GotFocus;");
}

TEST_F(Focus, ActivatingAnotherWindowMovesTheKeyboardFocus)
{
    start();
    events();
    app().dispatch([&] { dialog().show(main_window()); });
    // Showing the dialog loads it first, then takes the focus from the main window's Text1 and
    // deactivates the main window.
    EXPECT_EQ(events(), "Form2_Load;Text1_LostFocus;Deactivate;");
    EXPECT_EQ(dialog().ActiveControl(), &dialog().Text1);
    // Focusing the main window activates it again and returns the focus to Text1.
    EXPECT_TRUE(input::focus(main_window()));
    EXPECT_EQ(events(), "Form2_Deactivate;Activate;Text1_GotFocus;");
    // Focusing a control of another window activates that window as well.
    EXPECT_TRUE(input::focus(dialog().cmdClose));
    EXPECT_TRUE(dialog().active());
    EXPECT_EQ(dialog().ActiveControl(), &dialog().cmdClose);
}

TEST_F(Focus, AClickFocusesAControlThatTakesTheFocus)
{
    start();
    events();
    EXPECT_TRUE(input::click(main_window().Command1));
    EXPECT_EQ(main_window().ActiveControl(), &main_window().Command1);
    // The click moves the focus to Command1 before its Click event runs.
    EXPECT_EQ(events(), "Text1_LostFocus;Command1_Click;");
    EXPECT_TRUE(input::click(main_window().Label1));  // a label takes no focus
    EXPECT_EQ(main_window().ActiveControl(), &main_window().Command1);
}

}  // namespace
}  // namespace forms_test

namespace forms_test {
namespace {

TEST_F(Focus, TabMovesAlongTheTabOrderAndWraps)
{
    start();
    MainWindow& w = main_window();
    input::key(w.Text1, { key::Tab, 0 });
    EXPECT_EQ(w.ActiveControl(), &w.Command1);
    input::key(w.Command1, { key::Tab, shift::Shift });
    EXPECT_EQ(w.ActiveControl(), &w.Text1);
    input::key(w.Text1, { key::Tab, shift::Shift });
    EXPECT_EQ(w.ActiveControl(), &w.cmdEnd);  // the last in tab order
    // With Command1 out of the tab order, the next Tab from Text1 skips it and lands on Check1.
    w.Command1.set_TabStop(false);
    // Tab from the last control wraps to the first, Text1.
    input::key(w.cmdEnd, { key::Tab, 0 });
    input::key(w.Text1, { key::Tab, 0 });
    EXPECT_EQ(w.ActiveControl(), &w.Check1);
    // Tab moves the focus without typing anything into the text box.
    EXPECT_EQ(w.Text1.Text(), "start");
}

}  // namespace
}  // namespace forms_test
