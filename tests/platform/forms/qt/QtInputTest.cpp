/*
 * Drives the Qt widgets of the forms test window with simulated keys, mouse clicks and directly
 * emitted signals. It checks that each input reaches the model's properties and handlers, and that
 * changes made in the model show in the widgets. Most tests call start() and then events(); each
 * call to events() empties its log, so a later comparison sees only the steps in between. The text
 * box tests also cover the two counts of a line break: CR LF takes two positions in the model and
 * one in the widget.
 */
#include "platform/forms/qt/TimerPeer.h"
#include "tests/platform/forms/qt/QtFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <array>

namespace forms_qt_test {
namespace {

using QtInput = QtFixture;

TEST_F(QtInput, TypingIntoATextBoxRaisesKeyEventsAndChangesTheModel)
{
    start();
    // Empties the box and then the log, so only the typed keys are compared.
    main_window().Text1.set_Text("");
    events();
    auto* line = qobject_cast<QLineEdit*>(widget_of(main_window().Text1));
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, "a#*");
    // Key codes are those of the key pressed, together with its shift state, so '#' arrives as 51
    // with Shift and '*' as 56. KeyPress gets the character, and Change follows only when the text
    // actually changed.
    EXPECT_EQ(events(),
        "KeyDown 65 0;KeyPress 97;Change a;KeyUp 65;"
        "KeyDown 51 1;KeyPress 35;KeyUp 51;" // '#' swallowed by KeyPress
        "KeyDown 56 1;KeyPress 42;Change a+;KeyUp 56;"); // '*' changed to '+'
    EXPECT_EQ(main_window().Text1.Text(), "a+");
    EXPECT_EQ(line->text(), "a+");
    // The cursor ends after the changed character, as if '+' had been typed.
    EXPECT_EQ(line->cursorPosition(), 2);
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "a");
}

TEST_F(QtInput, TheWidgetsSelectionGoesBackToTheModel)
{
    start();
    TextBox& box = main_window().Text2;
    box.set_Text("one\r\ntwo");
    auto* editor = qobject_cast<QPlainTextEdit*>(widget_of(box));
    ASSERT_NE(editor, nullptr);
    // The widget holds one line break where the model has CR LF.
    EXPECT_EQ(editor->toPlainText(), "one\ntwo");
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor); // "e\nt"
    editor->setTextCursor(cursor);
    // Widget positions 2 to 5 cover e, the break and t. In the model the break counts two, so the
    // start stays 2 and the length becomes 4.
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 4);
    EXPECT_EQ(box.SelText(), "e\r\nt");
    box.set_SelStart(8);
    // Model 8 is the end of one CR LF two, and widget 7 is the end of one LF two.
    EXPECT_EQ(editor->textCursor().position(), 7);
    // The widget moves between lines; the model follows and still sees the keys.
    std::vector<int> keys;
    // The handlers get the code by reference. Positive values mark KeyDown and negative values
    // KeyUp.
    box.KeyDown = [&](int& code, int) { keys.push_back(code); };
    box.KeyUp = [&](int& code, int) { keys.push_back(-code); };
    box.set_SelStart(1);
    QTest::keyClick(editor, Qt::Key_Down);
    // Down from widget 1 lands on widget 5, just after the break, which is model 6.
    EXPECT_EQ(box.SelStart(), 6);
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box.SelText(), "wo");
    // Shift comes as a key of its own (16) before End.
    EXPECT_EQ(keys, (std::vector<int> { key::Down, -key::Down, 16, -16, key::End, -key::End }));
    box.set_SelStart(8);
    // Enter types CR LF in the model, one line break in the widget.
    QTest::keyClick(editor, Qt::Key_Return);
    // The CR LF is added at model 8, the end of the text.
    EXPECT_EQ(box.Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(editor->toPlainText(), "one\ntwo\n");
}

// A new text reaches the widget as one edit of the part that differs; the lines
// around it stay as they were.
TEST_F(QtInput, ANewTextChangesOnlyTheDifferingMiddleOfTheWidget)
{
    start();
    TextBox& box = main_window().Text2;
    std::string text;
    // Each line ends in CR LF, so a widget offset equals the model offset less one for each
    // earlier line.
    for (int line = 0; line < 2000; ++line)
        text += "<p>line " + std::to_string(line) + "</p>\r\n";
    box.set_Text(text);
    auto* editor = qobject_cast<QPlainTextEdit*>(widget_of(box));
    ASSERT_NE(editor, nullptr);
    // The last block is kept so the test can check later that the edit left the lines after it
    // untouched.
    QTextBlock kept = editor->document()->findBlockByNumber(1999);
    std::vector<std::array<int, 3>> changes;
    QObject::connect(editor->document(), &QTextDocument::contentsChange,
        [&](int at, int removed, int added) { changes.push_back({ at, removed, added }); });
    // middle is a byte offset in the model. The 1000 line breaks before it are all that differ,
    // since every earlier character is ASCII, so its widget offset is middle - 1000.
    std::size_t middle = text.find("line 1000");
    // Replaces the five bytes of "line " with text that starts with the same l, holds a two-byte
    // character and adds a line break.
    box.set_Text(text.substr(0, middle) + "l\xC3\xAFne\r\nnew " + text.substr(middle + 5));
    // The prefix l and the suffix " 1000</p>..." match, so one change starts one past middle -
    // 1000. It removes ine (3) and adds the new letter, ne, the break and new (7).
    EXPECT_EQ(changes, (std::vector<std::array<int, 3>> { { static_cast<int>(middle - 1000 + 1), 3, 7 } }));
    // The extra line moves the kept block from number 1999 to 2000, yet it stays the same block.
    EXPECT_EQ(editor->document()->findBlockByNumber(2000), kept); // the same block, one line further down
    EXPECT_EQ(editor->toPlainText().mid(static_cast<int>(middle - 1000), 13), "l\u00efne\nnew 1000");
}

// Menu shortcuts belong to the window: they reach their item whichever control
// has the focus, a multi-line box included, before the box's own Ctrl keys.
TEST_F(QtInput, MenuShortcutsWorkFromEveryControl)
{
    start();
    for (Control* control : std::initializer_list<Control*> {
             &main_window().Text1, &main_window().Text2, &main_window().List1, &main_window().Check1 }) {
        // Each control gets the focus in turn, and the log is emptied first. The click is then
        // searched for rather than compared whole, since focus events may come with it.
        QWidget* shown = widget_of(*control);
        control->SetFocus();
        events();
        QTest::keyClick(shown, Qt::Key_S, Qt::ControlModifier);
        std::string logged = events();
        EXPECT_NE(logged.find("mnuSave_Click;"), std::string::npos) << control->name() << ": " << logged;
    }
    main_window().Text2.set_Text("kept");
    main_window().Text2.SetFocus();
    events();
    // The box deletes no character itself, so its text stays whole.
    QTest::keyClick(widget_of(main_window().Text2), Qt::Key_Delete); // Del: the Edit menu's Delete
    EXPECT_EQ(events(), "mnuDelete_Click;");
    EXPECT_EQ(main_window().Text2.Text(), "kept");
}

TEST_F(QtInput, MenuItemsShowTheirShortcutAndRunTheirHandler)
{
    start();
    auto* save = window_of(main_window())->findChild<QAction*>("mnuSave");
    ASSERT_NE(save, nullptr);
    // The shortcut is shown only in the text, after a tab.
    EXPECT_EQ(save->text(), "Save\tCtrl+S");
    EXPECT_TRUE(save->shortcut().isEmpty()); // the keys go through the model
    auto* separator = window_of(main_window())->findChild<QAction*>("mnuSep");
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    events();
    // trigger() acts as a click on the item and runs its handler in the model.
    save->trigger();
    EXPECT_EQ(events(), "mnuSave_Click;");
    // Disabling the model's item disables the action as well.
    main_window().mnuSave.set_Enabled(false);
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(QtInput, ARightPressPopsUpAMenuWhoseCheckMarkFollowsTheModel)
{
    start();
    events();
    // The press itself pops up the menu. The point is in pixels, inside Picture1.
    QTest::mousePress(widget_of(main_window().Picture1), Qt::RightButton, {}, QPoint(30, 15));
    auto* popup = window_of(main_window())->findChild<QMenu*>("mnuEdit");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // open_popup() names the model menu that is now shown.
    ASSERT_EQ(app().open_popup(), &main_window().mnuEdit);
    auto* mark = popup->findChild<QAction*>("mnuMark");
    ASSERT_NE(mark, nullptr);
    // The handler logs marked and sets the check mark, which the action then shows.
    mark->trigger();
    EXPECT_EQ(events(), "marked;");
    EXPECT_TRUE(mark->isChecked());
    // Hiding the menu and releasing the button end the press begun above.
    popup->hide();
    QTest::mouseRelease(widget_of(main_window().Picture1), Qt::RightButton, {}, QPoint(30, 15));
}

TEST_F(QtInput, MouseEventsCarryButtonShiftAndTwips)
{
    start();
    std::vector<std::string> seen;
    main_window().Picture1.MouseDown = [&](int button, int shift, double x, double y) {
        seen.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " "
            + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    };
    main_window().Picture1.MouseUp = [&](int button, int, double x, double) {
        seen.push_back("up " + std::to_string(button) + " " + std::to_string(static_cast<int>(x)));
    };
    main_window().Picture1.Click = [&] { seen.push_back("click"); };
    // Pixels become twips at 15 each: x 100 is 1500 and y 10 is 150. Button 1 is the left button
    // and shift 1 is Shift.
    QTest::mouseClick(widget_of(main_window().Picture1), Qt::LeftButton, Qt::ShiftModifier, QPoint(100, 10));
    // Down, up and then Click, in that order.
    EXPECT_EQ(seen, (std::vector<std::string> { "down 1 1 1500 150", "up 1 1500", "click" }));
}

TEST_F(QtInput, ClicksOnButtonsAndCheckBoxesGoThroughTheModel)
{
    start();
    // Places and sizes Check1 in twips so that the mouse click lands on it.
    main_window().Check1.move(120, 600, 1500, 300);
    events();
    auto* check = qobject_cast<QCheckBox*>(widget_of(main_window().Check1));
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(main_window().Check1.Value(), 1);
    EXPECT_EQ(check->checkState(), Qt::Checked);
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(main_window().Check1.Value(), 0);
    EXPECT_EQ(check->checkState(), Qt::Unchecked);
    // Clicking the check box took the focus from Text1, which had it after start().
    EXPECT_EQ(events(), "Text1_LostFocus;Check1 1;Check1 0;");
    main_window().Check1.set_Value(2);
    EXPECT_EQ(check->checkState(), Qt::PartiallyChecked);

    QTest::mouseClick(widget_of(main_window().Command1), Qt::LeftButton);
    QTest::keyClick(widget_of(main_window().Command1), Qt::Key_Space);
    // Setting the value from code raises the same event as a click, logging Check1 2. The mouse
    // click and Space on the button each give one Click.
    EXPECT_EQ(events(), "Check1 2;Command1_Click;Command1_Click;");
}

TEST_F(QtInput, ListsCombosAndSlidersReportTheUsersChoice)
{
    start();
    events();
    auto* list = qobject_cast<QListWidget*>(widget_of(main_window().List1));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    list->setCurrentRow(1);
    // A row set from Qt updates ListIndex at once.
    EXPECT_EQ(main_window().List1.ListIndex(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    // A double click on a row: Click, then DblClick (which types the row into Text2).
    main_window().List1.move(120, 120, 1800, 900);
    main_window().Text2.set_Text("");
    settle(); // the list lays its rows out
    QRect first = list->visualItemRect(list->item(0));
    // The double click goes to the viewport, which is where list rows get their mouse events.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(main_window().Text2.Text(), "<a>");

    auto* combo = qobject_cast<QComboBox*>(widget_of(main_window().Combo1));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    // Emits activated directly, as picking the third row would.
    combo->activated(2);
    EXPECT_EQ(main_window().Combo1.Text(), "slide");

    auto* slider = qobject_cast<QSlider*>(widget_of(main_window().Slider1));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->maximum(), 255);
    // One page step from 0 moves to 5, and logs both Scroll and Change.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(main_window().Slider1.Value(), 5);
    // The key focuses the list first; the row set above came from code.
    EXPECT_EQ(events(), "List1 <b>;Text1_LostFocus;List1 <i>;List1 <a>;Combo1 slide;Scroll 5;Change 5;");
}

TEST_F(QtInput, TypingIntoAnEditableComboBoxGoesThroughTheModel)
{
    start();
    auto* combo = qobject_cast<QComboBox*>(widget_of(main_window().Combo2));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEditable());
    // The edit field starts with a font name, as Combo2 is filled with the screen fonts at load.
    EXPECT_EQ(combo->lineEdit()->text(), "Times New Roman");
    events();
    QTest::keyClicks(combo->lineEdit(), "!");
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    // Each edit reaches the model with the whole text, and the Backspace brings back the first
    // name.
    EXPECT_EQ(events(), "Text1_LostFocus;Combo2 Times New Roman!;Combo2 Times New Roman;");
    EXPECT_EQ(combo->lineEdit()->text(), "Times New Roman");
    // ListIndex follows the restored text back to its row.
    EXPECT_EQ(main_window().Combo2.ListIndex(), combo->findText("Times New Roman"));
}

TEST_F(QtInput, TimersRunOnQTimer)
{
    start();
    // Each model timer's peer is a qt::TimerPeer that owns a QTimer. Timer1 starts running at 100
    // ms and Timer2 starts stopped.
    auto* peer = dynamic_cast<qt::TimerPeer*>(main_window().Timer1.peer());
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->qtimer()->isActive());
    EXPECT_EQ(peer->qtimer()->interval(), 100);
    auto* second = dynamic_cast<qt::TimerPeer*>(main_window().Timer2.peer());
    EXPECT_FALSE(second->qtimer()->isActive());
    events();
    // invokeMethod on an object in this thread emits timeout at once, so each tick is logged
    // before the loop goes on.
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(peer->qtimer(), "timeout"); // a tick, without waiting for one
    EXPECT_EQ(events(), "tick1;tick1;tick1;");
    // After the three ticks, the handlers have stopped Timer1 and started Timer2 at 250 ms.
    EXPECT_FALSE(peer->qtimer()->isActive());
    EXPECT_TRUE(second->qtimer()->isActive());
    EXPECT_EQ(second->qtimer()->interval(), 250);
}

} // namespace
} // namespace forms_qt_test
