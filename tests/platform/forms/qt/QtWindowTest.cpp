/*
 * Checks how model windows appear as Qt windows: caption, outer size and place, the client area
 * under the menu bar, fonts, colours and states, owned dialogs that disable their owner, closing
 * and resizing. The model keeps sizes and places in twips and Qt keeps them in pixels, at 15 twips
 * per pixel. That ratio holds because the first test requires 96 pixels per inch. Outer sizes
 * include the frame, so client sizes are found by taking the window system's frame margins off.
 */
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/Twips.h"
#include "tests/platform/forms/qt/QtFixture.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace forms_qt_test {
namespace {

using QtWindows = QtFixture;

TEST_F(QtWindows, TheWindowShowsItsCaptionOuterSizeAndPlace)
{
    // 1440 twips per inch over 96 pixels gives 15 twips per pixel, which every pixel number below
    // relies on.
    ASSERT_EQ(qt::pixels_per_inch(), 96.0);
    start();
    QWidget* window = window_of(main_window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Forms Test");
    // 9000 x 7200 twips outer: 600 x 480 pixels, frame included.
    QMargins frame = window->windowHandle()->frameMargins();
    EXPECT_EQ(window->frameGeometry().size(), QSize(600, 480));
    EXPECT_EQ(window->size(), QSize(600 - frame.left() - frame.right(), 480 - frame.top() - frame.bottom()));
    // The model's Left and Top are the outer corner, in twips.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(main_window().Left() / 15, main_window().Top() / 15));
    ScreenSize screen = app().backend().screen_size();
    // screen_size is in twips, so the window starts centred across the screen.
    EXPECT_EQ(main_window().Left(), (screen.width - 9000) / 2);
}

TEST_F(QtWindows, ControlsStandInTheClientAreaBelowTheMenuBar)
{
    start();
    auto* menu_bar = window_of(main_window())->findChild<QMenuBar*>();
    ASSERT_NE(menu_bar, nullptr);
    EXPECT_TRUE(menu_bar->isVisible()); // File shows; Edit is a pop-up menu only
    ASSERT_EQ(menu_bar->actions().size(), 2);
    EXPECT_EQ(menu_bar->actions()[0]->text(), "File");
    EXPECT_FALSE(menu_bar->actions()[1]->isVisible());
    QWidget* client = widget_of(main_window().CoolBar1)->parentWidget();
    // The client widget starts right under the menu bar and fills the rest of the window.
    EXPECT_EQ(client->geometry().top(), menu_bar->height());
    EXPECT_EQ(client->height(), window_of(main_window())->height() - menu_bar->height());
    // 120,120 8000 x 700 twips; Picture1 at 165,30 4000 x 600, Command1 inside it.
    EXPECT_EQ(widget_of(main_window().CoolBar1)->geometry(), QRect(8, 8, 533, 47));
    EXPECT_EQ(widget_of(main_window().Picture1)->geometry(), QRect(11, 2, 267, 40));
    EXPECT_EQ(widget_of(main_window().Command1)->parentWidget(), widget_of(main_window().Picture1));
    EXPECT_EQ(widget_of(main_window().Command1)->geometry(), QRect(0, 0, 33, 33));
    main_window().Picture1.set_Left(1500);
    // Moving the control in the model moves the widget: 1500 twips is 100 pixels.
    EXPECT_EQ(widget_of(main_window().Picture1)->x(), 100);
}

TEST_F(QtWindows, HiddenMenusLeaveTheWholeWindowToTheClientArea)
{
    start();
    main_window().mnuFile.set_Visible(false);
    auto* menu_bar = window_of(main_window())->findChild<QMenuBar*>();
    // With File hidden and Edit already hidden, the bar has nothing left to show and hides.
    EXPECT_FALSE(menu_bar->isVisible());
    QWidget* client = widget_of(main_window().CoolBar1)->parentWidget();
    EXPECT_EQ(client->height(), window_of(main_window())->height());
}

TEST_F(QtWindows, CaptionsFontsColoursTooltipsAndStates)
{
    start();
    main_window().set_Caption("a [*] b");
    // The window system gets the caption as written, with [*] not taken as the modified marker.
    EXPECT_EQ(window_of(main_window())->windowHandle()->title(), "a [*] b");
    auto* ask = qobject_cast<QPushButton*>(widget_of(main_window().cmdAsk));
    ASSERT_NE(ask, nullptr);
    // The & stays in the button's text, so Qt shows and handles the access key.
    EXPECT_EQ(ask->text(), "&Ask");
    EXPECT_EQ(widget_of(main_window().Text1)->font().family(), "Tahoma");
    // The font from the model keeps its family and point size.
    EXPECT_EQ(widget_of(main_window().Text1)->font().pointSizeF(), 9.0);
    EXPECT_EQ(widget_of(main_window().Slider1)->toolTip(), "Red");
    main_window().Label1.set_BackColor(rgb(0x12, 0x34, 0x56));
    // A BackColor reaches the widget's Window palette role.
    EXPECT_EQ(widget_of(main_window().Label1)->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    main_window().Label1.set_BackColor(static_cast<Color>(0x8000000FL)); // button face
    EXPECT_EQ(widget_of(main_window().Label1)->palette().color(QPalette::Window),
        QApplication::palette().color(QPalette::Button));
    main_window().Text2.set_Enabled(false);
    EXPECT_FALSE(widget_of(main_window().Text2)->isEnabled());
    main_window().Text2.set_Visible(false);
    EXPECT_FALSE(widget_of(main_window().Text2)->isVisible());
    // Image1's mouse pointer comes from the model as a vertical resize cursor.
    EXPECT_EQ(widget_of(main_window().Image1)->cursor().shape(), Qt::SizeVerCursor);
}

TEST_F(QtWindows, AnOwnedDialogStaysInFrontAndItsOwnerTakesNoInput)
{
    start();
    events();
    QTest::keyClick(widget_of(main_window().Text1), Qt::Key_F5); // mnuDialog: show owned, disable
    settle();
    ASSERT_TRUE(dialog().Visible());
    QWidget* owned = window_of(dialog());
    EXPECT_EQ(owned->windowTitle(), "  Insert Dialog");
    // The owner is the dialog's transient parent, so the window system keeps the dialog in front
    // of it.
    EXPECT_EQ(owned->windowHandle()->transientParent(), window_of(main_window())->windowHandle());
    Qt::WindowFlags flags = owned->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool); // not in the task bar
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(owned->minimumSize(), owned->maximumSize()); // a fixed border
    // 4680 twips wide is 312 pixels, frame included.
    EXPECT_EQ(owned->frameGeometry().size(), QSize(312, 222));
    // The dialog is centred across its owner: (9000 - 4680) / 2 twips from the owner's left.
    EXPECT_EQ(dialog().Left(), main_window().Left() + (9000 - 4680) / 2);

    // The disabled owner: no shortcut, no click, no typing.
    EXPECT_FALSE(main_window().Enabled());
    events();
    QTest::keyClick(widget_of(main_window().Text1), Qt::Key_S, Qt::ControlModifier);
    QTest::mouseClick(widget_of(main_window().Command1), Qt::LeftButton);
    // None of these three inputs reaches the model: the log stays empty and Text1 keeps its text,
    // as checked below.
    QTest::keyClicks(widget_of(main_window().Text1), "xy");
    // Nor an access key, even while the window system has the owner active,
    // and the activation goes back to the dialog.
    main_window().cmdSkip.move(120, 1200, 1200, 375);
    // Forces the owner active, as the window system might do when it is clicked.
    QApplication::setActiveWindow(window_of(main_window()));
    QTest::keyClick(widget_of(main_window().Text1), Qt::Key_S, Qt::AltModifier); // the access key of "&Skip"
    EXPECT_FALSE(qobject_cast<QPushButton*>(widget_of(main_window().cmdSkip))->isDown());
    // Not a single event came from the owner.
    EXPECT_EQ(events(), "");
    settle();
    // Settling lets the dialog take the activation back.
    EXPECT_TRUE(dialog().active());
    EXPECT_EQ(QApplication::activeWindow(), window_of(dialog()));
    EXPECT_EQ(main_window().Text1.Text(), "start");

    dialog().cmdClose.move(120, 120, 1200, 375);
    // The click unloads the dialog, and the unload re-enables the owner.
    QTest::mouseClick(widget_of(dialog().cmdClose), Qt::LeftButton); // unloads, enabling the owner
    settle();
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main_window().Enabled());
    QTest::keyClick(widget_of(main_window().Text1), Qt::Key_S, Qt::ControlModifier);
    // The owner is active again; Ctrl comes as a key of its own before S.
    EXPECT_EQ(events(), "Activate;Text1_GotFocus;KeyDown 17 2;KeyUp 17;mnuSave_Click;");
    // Alt+S is the access key of "&Skip": Qt presses the button, whose click
    // (after Qt's press animation) reaches the model as every click does.
    auto* skip_button = qobject_cast<QPushButton*>(widget_of(main_window().cmdSkip));
    QTest::keyClick(widget_of(main_window().Text1), Qt::Key_S, Qt::AltModifier);
    // isDown is true right after the key, while Qt's press animation still holds the button down.
    EXPECT_TRUE(skip_button->isDown());
}

TEST_F(QtWindows, TheCloseBoxAsksTheWindowToUnload)
{
    start();
    main_window().Check1.set_Value(2); // the unload handler cancels
    events();
    // close() asks the model to unload. The unload handler cancels, so the window stays loaded and
    // shown.
    window_of(main_window())->close();
    settle();
    EXPECT_TRUE(main_window().loaded());
    EXPECT_TRUE(window_of(main_window())->isVisible());
    main_window().Check1.set_Value(0);
    window_of(main_window())->close();
    // With the value cleared, the unload goes through at once and the app reports finished.
    EXPECT_FALSE(main_window().loaded());
    EXPECT_TRUE(app().finished());
}

TEST_F(QtWindows, ABorderlessWindowWithoutControlBox)
{
    start();
    app().dispatch([] {
        // Set after show, so the change reaches a window that already exists.
        form<DialogWindow>().show();
        form<DialogWindow>().set_BorderStyle(Border::none);
    });
    settle();
    QWidget* window = window_of(dialog());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // Without a frame, the client size equals the 312 by 222 outer size seen with the fixed
    // border.
    EXPECT_EQ(window->size(), QSize(312, 222));
}

TEST_F(QtWindows, AResizeByTheWindowSystemReachesTheModel)
{
    start();
    events();
    QWidget* window = window_of(main_window());
    QMargins frame = window->windowHandle()->frameMargins();
    // Sizes the client so that the outer frame becomes 700 by 500 pixels.
    window->resize(700 - frame.left() - frame.right(), 500 - frame.top() - frame.bottom());
    // A loaded machine may deliver the resize a few event-loop turns later.
    for (int turn = 0; turn < 50 && main_window().Width() != 700 * 15; ++turn)
        settle();
    // The model gets one Resize event, with its size in twips at 700 and 500 times 15.
    EXPECT_EQ(main_window().Width(), 700 * 15);
    EXPECT_EQ(main_window().Height(), 500 * 15);
    EXPECT_EQ(events(), "Resize;");
}

} // namespace
} // namespace forms_qt_test
