// The design view control on the Qt backend: the user's input on the browser
// reaches the engine and raises the control's events.
#include "platform/dhtml/Text.h"
#include "platform/dhtml/control/DHTMLEdit.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/qt/DHTMLEditPeer.h"
#include "platform/dhtml/qt/DesignView.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/qt/InputRouter.h"
#include "platform/forms/qt/QtBackend.h"
#include "tests/support/qt/BrowserInput.h"
#include "tests/support/qt/BrowserWait.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace view_test {
namespace {

using namespace platform;
using namespace platform::forms;
using platform::dhtml::qt::DesignView;
using platform::dhtml::qt::DHTMLEditPeer;
using tessary_test::run_script;
using tessary_test::wait_until;

// A window holding a design view, logging the view's events and, with each,
// the text the engine's selection then holds.
class DesignWindow final : public Form {
public:
    // Each event of the control is routed to a handler below that appends a line to events.
    DesignWindow() : Form("Form1")
    {
        on(DHTMLEdit1.DisplayChanged, &DesignWindow::DHTMLEdit1_DisplayChanged);
        on(DHTMLEdit1.onclick, &DesignWindow::DHTMLEdit1_onclick);
        on(DHTMLEdit1.ondblclick, &DesignWindow::DHTMLEdit1_ondblclick);
        on(DHTMLEdit1.onkeyup, &DesignWindow::DHTMLEdit1_onkeyup);
        on(DHTMLEdit1.ShowContextMenu, &DesignWindow::DHTMLEdit1_ShowContextMenu);
        on(DHTMLEdit1.DragDrop, &DesignWindow::DHTMLEdit1_DragDrop);
    }

    dhtml::DHTMLEdit DHTMLEdit1 { this, "DHTMLEdit1" };
    // Filled by the handlers in arrival order; the fixture clears it after setup and on each read
    // through events().
    std::vector<std::string> events;

private:
    void design() override
    {
        set_Caption("Design");
        move(0, 0, 9600, 7200);
        DHTMLEdit1.move(120, 120, 9000, 6000);
    }
    std::string selected() { return dhtml::editing::selected_text(DHTMLEdit1.editor().selection()); }
    void DHTMLEdit1_DisplayChanged() { events.push_back("DisplayChanged"); }
    // Logs the caret's offset; a click on the "r" of "Hello world" logs 8, since "Hello " is six
    // characters and "r" is the third of "world".
    void DHTMLEdit1_onclick() { events.push_back("onclick " + std::to_string(DHTMLEdit1.editor().selection().focus().offset)); }
    void DHTMLEdit1_ondblclick() { events.push_back("ondblclick " + selected()); }
    void DHTMLEdit1_onkeyup() { events.push_back("onkeyup"); }
    // Logs 1 only when both coordinates are positive, so a test checks just that the menu was
    // asked for at a point.
    void DHTMLEdit1_ShowContextMenu(int x, int y) { events.push_back("ShowContextMenu " + std::to_string(x > 0 && y > 0)); }
    // Logs the body's HTML as it stands when the event is raised, so the drop's result can be
    // compared.
    void DHTMLEdit1_DragDrop() { events.push_back("DragDrop " + DHTMLEdit1.DOM().body()->innerHTML()); }
};

class DHTMLEditPeering : public ::testing::Test {
protected:
    DHTMLEditPeering()
        : m_app("Design Test", "", OnRuntimeError::keep_running, std::make_unique<qt::QtBackend>())
    {
        // The form is shown through dispatch, then the page is set and shown, and the log is
        // cleared so each test starts with no events.
        m_app.dispatch([] { form<DesignWindow>().show(); });
        window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>Hello world</P></BODY></HTML>");
        settle();
        window().events.clear();
    }
    ~DHTMLEditPeering() override
    {
        // Unloading, then running posted events and deferred deletions, destroys the view's
        // widgets before the Application member goes.
        m_app.dispatch([] { form<DesignWindow>().unload(); });
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    DesignWindow& window() { return form<DesignWindow>(); }
    DesignView& view()
    {
        // On this backend the control's peer is a DHTMLEditPeer, whose view is the DesignView
        // under test.
        auto* peer = dynamic_cast<DHTMLEditPeer*>(window().DHTMLEdit1.peer());
        EXPECT_NE(peer, nullptr);
        return peer->view();
    }
    // Input goes to the view's focus proxy, the browser widget, as the window system would deliver
    // it.
    QWidget& browser() { return *view().focusProxy(); }
    // Waits until the browser shows the page as the engine holds it and no
    // input of the user waits.
    void settle()
    {
        auto& backend = static_cast<qt::QtBackend&>(m_app.backend());
        // The test fails if the wait ends before the view is settled and the input router holds
        // nothing.
        EXPECT_TRUE(wait_until([&] { return view().settled() && !backend.input_router().holding(); }));
    }
    std::string body() { return window().DHTMLEdit1.DOM().body()->innerHTML(); }
    QVariant script(const QString& text) { return run_script(*view().page(), text); }
    // Where the browser shows a character of the body's text.
    QPoint point_of(const QString& text, int character = 0)
    {
        // A null point means the browser did not find the text on the page.
        QPoint point = tessary_test::point_of_text(*view().page(), text, character);
        EXPECT_FALSE(point.isNull()) << text.toStdString();
        return point;
    }
    // The events logged since the last look, once the browser's reports have come.
    std::vector<std::string> events()
    {
        // Settling first lets the events the browser still owes arrive before the log is read and
        // cleared.
        settle();
        std::vector<std::string> logged = window().events;
        window().events.clear();
        return logged;
    }
    bool logged(const std::vector<std::string>& events, const std::string& event)
    {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // A click, once the browser has reported it.
    void click_at(QPoint point)
    {
        // Counts only onclick lines; waiting for one more than before makes the test fail if the
        // browser never reports the click.
        auto clicks = [&] {
            return std::count_if(window().events.begin(), window().events.end(),
                [](const std::string& event) { return event.starts_with("onclick"); });
        };
        auto before = clicks();
        QTest::mouseClick(&browser(), Qt::LeftButton, Qt::NoModifier, point);
        EXPECT_TRUE(wait_until([&] { return clicks() > before; }));
    }
    // Two presses close together, as the window system reports a double click.
    void double_click_at(QPoint point)
    {
        QPointF global = browser().mapToGlobal(QPointF(point));
        // Timestamps are kept within 31 bits and rise by one per event, so the presses count as
        // close together.
        ulong time = QDateTime::currentMSecsSinceEpoch() & 0x7fffffff;
        // Press, release, double click, release: the left button is held for the two presses and
        // none for the releases.
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                 QEvent::MouseButtonRelease }) {
            Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(point), global, Qt::LeftButton, held, Qt::NoModifier);
            event.setTimestamp(time++);
            QApplication::sendEvent(&browser(), &event);
        }
    }
    // Where the browser shows the first element a selector finds.
    QRect box_of(const QString& selector)
    {
        // The script returns left, top, width and height; anything other than four values gives an
        // empty rectangle.
        QVariantList box = script(QString("(() => { const r = document.querySelector('%1').getBoundingClientRect();"
                                          " return [r.left, r.top, r.width, r.height]; })()")
                                      .arg(selector))
                               .toList();
        EXPECT_EQ(box.size(), 4) << selector.toStdString();
        return box.size() == 4 ? QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt()) : QRect();
    }
    // The left button pressed at one point, moved with it held and let go at another.
    void drag_mouse(QPoint from, QPoint to)
    {
        QTest::mousePress(&browser(), Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            // Four moves at quarter steps; from (0,0) to (40,20) they fall at (10,5), (20,10),
            // (30,15) and (40,20), so the last reaches the release point.
            QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, browser().mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&browser(), &move);
        }
        QTest::mouseRelease(&browser(), Qt::LeftButton, Qt::NoModifier, to);
        settle();
    }
    // The browser's selection dragged and dropped at a point, as the browser
    // tells the page of a drag (with ctrl: Ctrl held at the drop).
    void drag_selection_to(QPoint at, bool ctrl)
    {
        // A dragstart on the parent of the selection's anchor, then a cancelable drop sent to the
        // element under the point, with ctrlKey carrying the copy choice.
        script(QString("(() => {"
                       " getSelection().anchorNode.parentNode.dispatchEvent(new DragEvent('dragstart', { bubbles: true }));"
                       " const drop = new DragEvent('drop', { bubbles: true, cancelable: true, clientX: %1, clientY: %2,"
                       " ctrlKey: %3, dataTransfer: new DataTransfer() });"
                       " document.elementFromPoint(%1, %2).dispatchEvent(drop); })()")
                   .arg(at.x())
                   .arg(at.y())
                   .arg(ctrl ? "true" : "false"));
        settle();
    }
    using Events = std::vector<std::string>;

    Application m_app;
};

TEST_F(DHTMLEditPeering, ThePageShowsInTheControlsWidget)
{
    EXPECT_EQ(script("document.body.innerText").toString(), "Hello world");
    EXPECT_TRUE(view().isVisible());
    // Setting the body through the control's property raises exactly one DisplayChanged, and the
    // browser then shows the new text.
    window().DHTMLEdit1.set("body.innerHTML", Value(std::string("<P>Changed</P>")));
    EXPECT_EQ(events(), (Events { "DisplayChanged" }));
    EXPECT_EQ(script("document.body.innerText").toString(), "Changed");
}

TEST_F(DHTMLEditPeering, AClickRaisesOnclickOnceTheCaretIsTheEngines)
{
    click_at(point_of("world", 2));
    // DisplayChanged comes before onclick, since onclick logs the caret once the engine holds it.
    EXPECT_EQ(events(), (Events { "DisplayChanged", "onclick 8" }));
    EXPECT_TRUE(window().DHTMLEdit1.has_focus());
}

TEST_F(DHTMLEditPeering, ADoubleClickRaisesOndblclickWithTheWordSelected)
{
    double_click_at(point_of("world", 1));
    EXPECT_TRUE(wait_until([&] { return logged(window().events, "ondblclick world"); }));
}

TEST_F(DHTMLEditPeering, TheRightButtonAsksForTheContextMenuAndLeavesTheCaret)
{
    click_at(point_of("Hello", 1));
    events();
    // The right click asks for a menu; the caret stays at offset 1 in "Hello".
    QTest::mouseClick(&browser(), Qt::RightButton, Qt::NoModifier, point_of("world", 2));
    EXPECT_EQ(events(), (Events { "ShowContextMenu 1" }));
    EXPECT_EQ(window().DHTMLEdit1.editor().selection().focus().offset, 1u);
}

TEST_F(DHTMLEditPeering, TypingEditsThePageAndRaisesDisplayChangedAndOnkeyup)
{
    click_at(point_of("world"));
    events();
    // Four keys give four DisplayChanged and four onkeyup lines, with onkeyup last.
    QTest::keyClicks(&browser(), "big ");
    ASSERT_TRUE(wait_until([&] { return body() == "<P>Hello big world</P>"; })) << body();
    Events typed = events();
    EXPECT_EQ(std::count(typed.begin(), typed.end(), "DisplayChanged"), 4);
    EXPECT_EQ(std::count(typed.begin(), typed.end(), "onkeyup"), 4);
    EXPECT_EQ(typed.back(), "onkeyup");
    // Backspace takes the typed space, and Return splits the paragraph before "world".
    QTest::keyClick(&browser(), Qt::Key_Backspace);
    QTest::keyClick(&browser(), Qt::Key_Return);
    EXPECT_TRUE(wait_until([&] { return body() == "<P>Hello big</P><P>world</P>"; })) << body();
    settle();
    EXPECT_EQ(script("document.body.innerText").toString(), "Hello big\n\nworld");
    EXPECT_TRUE(window().DHTMLEdit1.IsDirty());
}

TEST_F(DHTMLEditPeering, KeysThatMoveTheCaretMoveItInTheBrowserAndTheEngineFollows)
{
    // The click puts the caret at offset 7, after "w"; two Right keys take it to 9, and Shift with
    // Home selects back to the start, "Hello wor".
    click_at(point_of("world", 1));
    events();
    QTest::keyClick(&browser(), Qt::Key_Right);
    QTest::keyClick(&browser(), Qt::Key_Right);
    QTest::keyClick(&browser(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_TRUE(wait_until([&] {
        return dhtml::editing::selected_text(window().DHTMLEdit1.editor().selection()) == "Hello wor";
    }));
    // Right, Right, and Shift before Home: each key raises onkeyup (the
    // browser reports the caret keys' releases as they come).
    EXPECT_TRUE(wait_until([&] { return std::count(window().events.begin(), window().events.end(), "onkeyup") == 4; }));
    // Typing replaces what the keys selected.
    QTest::keyClicks(&browser(), "X");
    // Typing "X" replaces "Hello wor", leaving "Xld".
    EXPECT_TRUE(wait_until([&] { return body() == "<P>Xld</P>"; })) << body();
}

TEST_F(DHTMLEditPeering, TheEditingControlsOwnKeysComeThroughTheBrowser)
{
    window().DHTMLEdit1.select("world");
    settle();
    // Ctrl+B then Ctrl+U wrap the selected word, the underline outside the bold.
    QTest::keyClick(&browser(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&browser(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(wait_until([&] { return body() == "<P>Hello <U><B>world</B></U></P>"; })) << body();
    click_at(point_of("world"));
    // The caret is before "world", so Shift+Return puts a BR there, outside the formatting.
    QTest::keyClick(&browser(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(wait_until([&] { return body() == "<P>Hello <BR><U><B>world</B></U></P>"; })) << body();
    settle();
    EXPECT_EQ(script("document.body.innerText").toString(), "Hello\nworld");
}

TEST_F(DHTMLEditPeering, DraggingTheMouseSelects)
{
    window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>one two three</P><P>four</P></BODY></HTML>");
    settle();
    QPoint from = point_of("two");
    QPoint to = point_of("four", 1);
    // One move with the button held, between the press and the release, is enough to extend the
    // selection.
    QTest::mousePress(&browser(), Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, browser().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&browser(), &move);
    QTest::mouseRelease(&browser(), Qt::LeftButton, Qt::NoModifier, to);
    auto text_place = [](const dhtml::editing::Position& position) {
        if (position.node->type() != dhtml::NodeType::text)
            return std::string("not in a text");
        return static_cast<dhtml::Text*>(position.node)->data() + " " + std::to_string(position.offset);
    };
    EXPECT_TRUE(wait_until([&] { return text_place(window().DHTMLEdit1.editor().selection().focus()) == "four 1"; }));
    // The anchor stays at offset 4 of the first paragraph's text, before "two".
    EXPECT_EQ(text_place(window().DHTMLEdit1.editor().selection().anchor()), "one two three 4");
}

TEST_F(DHTMLEditPeering, ADropPastesWhereItFallsAndRaisesDragDrop)
{
    // The dropped text lands before "world", and DragDrop logs the body with it in place.
    tessary_test::drop_text(view(), point_of("world"), "dropped ");
    ASSERT_TRUE(wait_until([&] { return !window().events.empty() && window().events.back().starts_with("DragDrop"); }));
    EXPECT_EQ(window().events.back(), "DragDrop <P>Hello dropped world</P>");
}

TEST_F(DHTMLEditPeering, DraggingTheSelectionMovesItAndCtrlCopiesItInOneUndoStepEach)
{
    window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>one two three</P></BODY></HTML>");
    window().DHTMLEdit1.select("one ");
    settle();
    // Dropping "one " before "three" moves it; one undo gives the page back.
    drag_selection_to(point_of("three"), false);
    EXPECT_TRUE(wait_until([&] { return body() == "<P>two one three</P>"; })) << body();
    window().DHTMLEdit1.ExecCommand(dhtml::design_command::UNDO);
    EXPECT_EQ(body(), "<P>one two three</P>");
    window().DHTMLEdit1.select("two");
    settle();
    // With Ctrl the dragged "two" is copied before "one" and stays where it was.
    drag_selection_to(point_of("one"), true);
    EXPECT_TRUE(wait_until([&] { return body() == "<P>twoone two three</P>"; })) << body();
}

TEST_F(DHTMLEditPeering, APicturesHandleSizesItInItsWidthAndHeight)
{
    window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P><IMG src=\"x.gif\" width=80 height=60> after</P></BODY></HTML>");
    settle();
    QRect picture = box_of("img");
    // The click selects the picture so its handles can be dragged.
    QTest::mouseClick(&browser(), Qt::LeftButton, Qt::NoModifier, picture.center());
    settle();
    QPoint corner(picture.x() + picture.width(), picture.y() + picture.height());
    // The bottom-right corner dragged by 40 and 20 turns 80 by 60 into 120 by 80, in the
    // attributes and on screen; one undo gives the old size back.
    drag_mouse(corner, corner + QPoint(40, 20));
    EXPECT_TRUE(wait_until([&] { return body() == "<P><IMG src=\"x.gif\" width=120 height=80> after</P>"; })) << body();
    settle();
    EXPECT_EQ(box_of("img").size(), QSize(120, 80));
    window().DHTMLEdit1.ExecCommand(dhtml::design_command::UNDO);
    EXPECT_EQ(body(), "<P><IMG src=\"x.gif\" width=80 height=60> after</P>");
}

TEST_F(DHTMLEditPeering, APositionedElementMovesByTheBandAroundItUnlessLocked)
{
    window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>text</P><DIV style=\"position:absolute; left:100px; top:80px;"
                                         " width:120px; height:40px\">layer</DIV></BODY></HTML>");
    settle();
    QRect layer = box_of("div");
    QTest::mouseClick(&browser(), Qt::LeftButton, Qt::NoModifier, layer.center());
    settle();
    // The band's left side, away from the handles.
    QPoint band(layer.x() - 3, layer.y() + 8);
    // Dragging by -50 and -30 takes LEFT from 100 to 50 and TOP from 80 to 50, keeping the size in
    // the style.
    drag_mouse(band, band + QPoint(-50, -30));
    std::string moved = "<P>text</P><DIV style=\"POSITION: absolute; LEFT: 50px; TOP: 50px; WIDTH: 120px; HEIGHT: 40px\">"
                        "layer</DIV>";
    EXPECT_TRUE(wait_until([&] { return body() == moved; })) << body();
    settle();
    EXPECT_EQ(box_of("div").topLeft(), layer.topLeft() - QPoint(50, 30));
    // The engine selected what it moved: Lock Element locks it, and it stays.
    window().DHTMLEdit1.ExecCommand(dhtml::design_command::LOCK_ELEMENT);
    settle();
    layer = box_of("div");
    band = QPoint(layer.x() - 3, layer.y() + 8);
    // Once locked, a drag of the band leaves both the shown box and the style's place unchanged.
    drag_mouse(band, band + QPoint(60, 60));
    EXPECT_EQ(box_of("div").topLeft(), layer.topLeft());
    EXPECT_NE(body().find("LEFT: 50px; TOP: 50px"), std::string::npos) << body();
}

TEST_F(DHTMLEditPeering, PrintingGoesThroughTheBrowser)
{
    bool asked = false;
    // The zero-delay timer runs when events are next processed while the print dialog is open; it
    // rejects the dialog, and asked is set only if a QPrintDialog was the active modal widget.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    m_app.dispatch([&] { window().DHTMLEdit1.PrintDocument(); });
    EXPECT_TRUE(asked);
}

TEST_F(DHTMLEditPeering, TheWidgetLetsGoOfThePageWhenItsWindowUnloads)
{
    // The QPointer turns null once the view is deleted, showing the widget went with the unloaded
    // window.
    QPointer<DesignView> shown = &view();
    m_app.dispatch([this] { window().unload(); });
    // The page set while the window is unloaded is kept by the control and shown when the window
    // is shown again.
    window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>After</P></BODY></HTML>");
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    m_app.dispatch([this] { window().show(); });
    settle();
    EXPECT_EQ(script("document.body.innerText").toString(), "After");
}

}  // namespace
}  // namespace view_test
