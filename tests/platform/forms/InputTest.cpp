/*
 * Tests the input:: functions that act as the user on the test window: typing, keys, clicks,
 * menus, choosing, scrolling, closing, dropping and the backend's own events. Each function
 * returns whether the input was taken. Input is refused when the window or the control is disabled
 * or hidden, while code may still change the same controls. Keys reach an enabled menu shortcut
 * before the focused control's KeyDown, KeyPress and KeyUp, and typing edits at the selection
 * counted in characters. The events() log shows the order in which the handlers ran.
 */
#include "tests/platform/forms/FormsFixture.h"

#include "platform/forms/Services.h"
#include "platform/forms/UserInput.h"

namespace forms_test {
namespace {

using Input = FormsFixture;

TEST_F(Input, TypingRaisesKeyDownKeyPressChangeKeyUpPerCharacter)
{
    start();
    main_window().Text1.set_Text("");
    events();
    EXPECT_TRUE(input::type(main_window().Text1, "aB"));
    // Each character is a key stroke: 'a' is key 65 with shift 0 and KeyPress 97, and 'B' is key
    // 66 with shift 1 and KeyPress 66. Change comes after KeyPress and before KeyUp.
    EXPECT_EQ(events(), "KeyDown 65 0;KeyPress 97;Change a;KeyUp 65;KeyDown 66 1;KeyPress 66;Change aB;KeyUp 66;");
}

TEST_F(Input, KeyPressMayChangeOrSwallowTheCharacter)
{
    start();
    main_window().Text1.set_Text("");
    EXPECT_TRUE(input::type(main_window().Text1, "1#2*"));
    // The test window's KeyPress handler keeps the digits, swallows '#' and turns '*' into '+', so
    // "1#2*" leaves "12+".
    EXPECT_EQ(main_window().Text1.Text(), "12+");
}

TEST_F(Input, TypingEditsAtTheSelectionCountingCharacters)
{
    start();
    TextBox& box = main_window().Text1;
    box.set_MaxLength(0);
    box.set_Text("é<b>");
    box.set_SelStart(1);
    box.set_SelLength(3);
    // Positions count characters, not bytes: é is one character, so SelStart 1 with SelLength 3
    // selects "<b>".
    EXPECT_EQ(box.SelText(), "<b>");
    input::type(box, "ü");
    EXPECT_EQ(box.Text(), "éü");
    // Typing replaces the selection and leaves the caret after ü, at character 2.
    EXPECT_EQ(box.SelStart(), 2);
    input::key(box, { key::Backspace, 0 });
    // Backspace removes ü, the character before the caret.
    EXPECT_EQ(box.Text(), "é");
    input::key(box, { key::Home, 0 });
    input::key(box, { key::Delete, 0 });  // Del is a menu shortcut of this window
    EXPECT_EQ(box.Text(), "é");
}

TEST_F(Input, MultiLineEnterInsertsCrLfAndBackspaceRemovesBoth)
{
    start();
    TextBox& box = main_window().Text2;
    input::type(box, "a\nb");
    EXPECT_EQ(box.Text(), "a\r\nb");
    // Enter in a multi-line box inserts CR LF as two characters, so the caret after "a\r\nb" is at
    // 4.
    EXPECT_EQ(box.SelStart(), 4);
    input::key(box, { key::Left, 0 });
    input::key(box, { key::Backspace, 0 });
    // Left puts the caret right after the CR LF pair, and a single Backspace removes both
    // characters.
    EXPECT_EQ(box.Text(), "ab");
    input::type(main_window().Text1, "\n");  // single line: Enter types nothing
    EXPECT_EQ(main_window().Text1.Text(), "start");
}

TEST_F(Input, MaxLengthAndLockedLimitTheUserNotTheCode)
{
    start();
    TextBox& box = main_window().Text1;
    box.set_Text("123456789");
    box.set_SelStart(9);
    input::type(box, "ab");
    // The box holds at most ten characters, so only the 'a' of "ab" fits after nine digits.
    EXPECT_EQ(box.Text(), "123456789a");
    box.set_Locked(true);
    input::type(box, "z");
    EXPECT_EQ(box.Text(), "123456789a");
    box.set_Text("code may write more than ten");
    // set_Text is code, so neither MaxLength nor Locked applies.
    EXPECT_EQ(box.Text(), "code may write more than ten");
}

TEST_F(Input, MenuShortcutsTakeTheKeyBeforeTheFocusedControl)
{
    start();
    events();
    EXPECT_TRUE(input::key(main_window().Text1, *parse_key("Ctrl+S")));
    // Ctrl+S goes to the mnuSave shortcut, so Text1 logs no key events.
    EXPECT_EQ(events(), "mnuSave_Click;");
    main_window().Text1.set_Text("abc");
    main_window().Text1.set_SelStart(0);
    events();
    EXPECT_TRUE(input::key(main_window().Text1, *parse_key("Del")));
    EXPECT_EQ(events(), "mnuDelete_Click;");  // an item of the invisible Edit menu
    // The Del shortcut consumes the key, so the character at the caret stays.
    EXPECT_EQ(main_window().Text1.Text(), "abc");
    main_window().mnuSave.set_Enabled(false);
    EXPECT_TRUE(input::key(main_window().Text1, *parse_key("Ctrl+S")));
    // With mnuSave disabled the shortcut is skipped and Text1 gets the keys: key 83 with shift 2,
    // and KeyPress 19, the control code of Ctrl+S.
    EXPECT_EQ(events(), "KeyDown 83 2;KeyPress 19;KeyUp 83;");
}

TEST_F(Input, ADisabledWindowTakesNoInputOfAnyKind)
{
    start();
    // Opening the dialog from the menu disables the main window.
    app().dispatch([&] { main_window().mnuDialog.Click(); });
    ASSERT_FALSE(main_window().Enabled());
    events();
    EXPECT_FALSE(input::key(main_window().Text1, *parse_key("Ctrl+S")));
    EXPECT_FALSE(input::click(main_window().Command1));
    EXPECT_FALSE(input::type(main_window().Text1, "x"));
    EXPECT_FALSE(input::menu(main_window().mnuSave));
    EXPECT_FALSE(input::choose(main_window().List1, "<b>"));
    EXPECT_FALSE(input::scroll(main_window().Slider1, 3));
    EXPECT_FALSE(input::focus(main_window()));
    // None of the refused inputs raised an event.
    EXPECT_EQ(events(), "");
    EXPECT_TRUE(dialog().active());
    // Code still changes the disabled window.
    main_window().Text1.set_Text("by code");
    EXPECT_EQ(main_window().Text1.Text(), "by code");
}

TEST_F(Input, HiddenOrDisabledControlsTakeNoInput)
{
    start();
    main_window().Command1.set_Enabled(false);
    EXPECT_FALSE(input::click(main_window().Command1));
    main_window().Command1.set_Enabled(true);
    main_window().Picture1.set_Visible(false);  // its container
    // Hiding the container Picture1 also blocks clicks on Command1 inside it.
    EXPECT_FALSE(input::click(main_window().Command1));
}

TEST_F(Input, MenusNeedEnabledVisibleItemsOrTheirOpenPopup)
{
    start();
    events();
    EXPECT_FALSE(input::menu(main_window().mnuMark));  // the Edit menu is not in the menu bar
    // A right press on Picture1 opens the Edit menu as a pop-up, which the backend records in its
    // transcript.
    EXPECT_TRUE(input::mouse_down(main_window().Picture1, mouse_button::right));
    EXPECT_EQ(backend().transcript().back(), "popup Form1.mnuEdit");
    EXPECT_TRUE(input::menu(main_window().mnuMark));
    EXPECT_TRUE(main_window().mnuMark.Checked());
    EXPECT_FALSE(input::menu(main_window().mnuMark));  // the pop-up closed
    EXPECT_FALSE(input::menu(main_window().mnuSep));
    EXPECT_FALSE(input::menu(main_window().mnuFile));  // a menu with items is no command
    // Only the one accepted mnuMark command was logged.
    EXPECT_EQ(events(), "marked;");
}

TEST_F(Input, ChoosingAndScrolling)
{
    start();
    events();
    EXPECT_TRUE(input::choose(main_window().Combo1, "slide"));
    EXPECT_TRUE(input::choose(main_window().List1, "<b>"));
    EXPECT_TRUE(input::scroll(main_window().Slider1, 300));
    // Choosing in Combo1 first takes the focus from Text1, and scrolling to 300 ends at 255,
    // raising Scroll before Change.
    EXPECT_EQ(events(), "Text1_LostFocus;Combo1 slide;List1 <b>;Scroll 255;Change 255;");
    // An item missing from the list, or scrolling a control that has no scroll, throws
    // UnknownMember.
    EXPECT_THROW(input::choose(main_window().List1, "<q>"), UnknownMember);
    EXPECT_THROW(input::scroll(main_window().Text1, 3), UnknownMember);
    EXPECT_TRUE(input::key(main_window().Slider1, { key::PageUp, 0 }));
    // PageUp lowers the slider from 255 to 250.
    EXPECT_EQ(main_window().Slider1.Value(), 250);
}

TEST_F(Input, DoubleClickOnAListInsertsIntoTheTextBox)
{
    start();
    input::choose(main_window().List1, "<i>");
    input::double_click(main_window().List1);
    // The test window's double-click handler on List1 inserts the chosen item into Text2.
    EXPECT_EQ(main_window().Text2.Text(), "<i>");
    input::double_click(main_window().Text2);
    EXPECT_TRUE(main_window().Text2.Font().Bold);
}

TEST_F(Input, CloseBoxOnlyOnWindowsWithAControlBox)
{
    start();
    app().dispatch([&] { dialog().show(main_window()); });
    // The dialog has no close box to use, so close is refused and the dialog stays loaded.
    EXPECT_FALSE(input::close(dialog()));
    EXPECT_TRUE(dialog().loaded());
    app().dispatch([&] { dialog().unload(); });
    EXPECT_TRUE(input::close(main_window()));
    EXPECT_FALSE(main_window().loaded());
}

TEST_F(Input, BackendsOwnInputRunsAsAnEvent)
{
    start();
    events();
    // place moves and sizes the window as the backend would, and raises Resize.
    EXPECT_TRUE(input::place(main_window(), 0, 0, 8000, 6000));
    EXPECT_EQ(main_window().Width(), 8000);
    // input::event runs the code as the backend's own input on List1, so the list's handler logs
    // the chosen item.
    EXPECT_TRUE(input::event(main_window().List1, [&] { main_window().List1.set_ListIndex(2); }));
    EXPECT_EQ(events(), "Resize;List1 <i>;");
    main_window().List1.set_Enabled(false);
    EXPECT_FALSE(input::event(main_window().List1, [&] { main_window().List1.set_ListIndex(0); }));
    // A disabled List1 refuses the event, so the code never runs and the index stays at 2.
    EXPECT_EQ(main_window().List1.ListIndex(), 2);
}

TEST_F(Input, ClipboardKeysOfATextBox)
{
    start();
    TextBox& box = main_window().Text2;
    box.set_Text("hello");
    box.set_SelLength(4);
    input::key(box, *parse_key("Ctrl+C"));
    // The selection starts at 0, so SelLength 4 copies "hell".
    EXPECT_EQ(clipboard::text(), "hell");
    input::key(box, { key::End, 0 });
    input::key(box, *parse_key("Ctrl+V"));
    // End moves the caret past "hello" before Ctrl+V pastes.
    EXPECT_EQ(box.Text(), "hellohell");
}

TEST_F(Input, DropRaisesDragDropOnlyWhereTheUserCanReach)
{
    start();
    MainWindow& w = main_window();
    w.Picture1.DragDrop = [&] { w.log("Picture1_DragDrop"); };
    Control* focused = w.ActiveControl();
    events();
    EXPECT_TRUE(input::drop(w.Picture1));
    EXPECT_EQ(events(), "Picture1_DragDrop;");
    // The focus stays where it was.
    EXPECT_EQ(w.ActiveControl(), focused);
    // A disabled control, and then a disabled window, each refuse the drop.
    w.Picture1.set_Enabled(false);
    EXPECT_FALSE(input::drop(w.Picture1));
    w.Picture1.set_Enabled(true);
    w.set_Enabled(false);
    EXPECT_FALSE(input::drop(w.Picture1));
    EXPECT_EQ(events(), "");
}

}  // namespace
}  // namespace forms_test

namespace forms_test {
namespace {

TEST_F(Input, TypedCharactersFollowTheFocus)
{
    start();
    MainWindow& w = main_window();
    w.Text1.set_Text("");
    // A key press handler that opens a window: the next keys go to that window.
    w.Text1.KeyPress = [&](int& KeyAscii) {
        if (KeyAscii == '<')
            dialog().show(w);
    };
    dialog().Text1.KeyUp = [&](int&, int) { w.log("Form2.Text1 KeyUp"); };
    events();
    input::type(w.Text1, "a<bc");
    // The '<' opens the dialog inside its own KeyPress, so 'b' and 'c' go to the dialog's Text1.
    EXPECT_EQ(w.Text1.Text(), "a<");
    // The release of "<" already reaches the dialog's box.
    EXPECT_EQ(events(), "KeyDown 65 0;Change a;KeyUp 65;KeyDown 188 1;Form2_Load;Text1_LostFocus;Deactivate;"
                        "Change a<;Form2.Text1 KeyUp;Form2.Text1 KeyUp;Form2.Text1 KeyUp;");
    // The dialog's box had its caret at the start of its design text, so "bc" lands in front of
    // it.
    EXPECT_EQ(dialog().Text1.Text(), "bcdesign");
    // Typing into the main window activates it; the tab moves on to Combo1, a
    // drop-down list that takes no typing.
    input::type(w.Text2, "x\ty");
    // The tab moves the focus off Text2, so the 'y' never reaches Text2.
    EXPECT_EQ(w.Text2.Text(), "x");
    EXPECT_EQ(w.ActiveControl(), &w.Combo1);
    EXPECT_EQ(w.Combo1.Text(), "");
}

}  // namespace
}  // namespace forms_test
