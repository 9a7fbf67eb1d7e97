/*
 * Tests that a DHTMLEdit control on a form, shown through the Qt backend, is drawn by a DesignView
 * widget reached through its DHTMLEditPeer. It also checks that clicks, typing and the tag switch
 * on that widget flow back into the control's page and raise its events. DesignWindow logs each
 * event handler call as a string. The fixture starts the application, shows the form, loads a
 * one-paragraph page and clears the log, so each test sees only what it causes. settle pumps the
 * Qt event loop between steps, and events() hands over the log and empties it.
 */
#include "platform/dhtml/control/DHTMLEdit.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/qt/QtBackend.h"
#include "platform/forms/qt/designview/DHTMLEditPeer.h"
#include "platform/forms/qt/designview/DesignView.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace designview_test {
namespace {

using namespace platform;
using namespace platform::forms;
using platform::forms::qt::designview::DesignView;
using platform::forms::qt::designview::DHTMLEditPeer;

// A window holding a design view, logging the view's events.
class DesignWindow final : public Form {
public:
    DesignWindow() : Form("Form1")
    {
        // Each handler appends its own name to events, so tests can compare the log in order.
        on(DHTMLEdit1.DisplayChanged, &DesignWindow::DHTMLEdit1_DisplayChanged);
        on(DHTMLEdit1.onclick, &DesignWindow::DHTMLEdit1_onclick);
        on(DHTMLEdit1.ondblclick, &DesignWindow::DHTMLEdit1_ondblclick);
        on(DHTMLEdit1.onkeyup, &DesignWindow::DHTMLEdit1_onkeyup);
        on(DHTMLEdit1.ShowContextMenu, &DesignWindow::DHTMLEdit1_ShowContextMenu);
    }

    dhtml::DHTMLEdit DHTMLEdit1 { this, "DHTMLEdit1" };
    std::vector<std::string> events;

private:
    void design() override
    {
        set_Caption("Design");
        move(0, 0, 9600, 7200);
        // Sizes the form and places the control inside it, so the view has room for the page's
        // text.
        DHTMLEdit1.move(120, 120, 9000, 6000);
    }
    void DHTMLEdit1_DisplayChanged() { events.push_back("DisplayChanged"); }
    void DHTMLEdit1_onclick() { events.push_back("onclick"); }
    void DHTMLEdit1_ondblclick() { events.push_back("ondblclick"); }
    void DHTMLEdit1_onkeyup() { events.push_back("onkeyup"); }
    void DHTMLEdit1_ShowContextMenu(int x, int y)
    {
        // Logs only whether each coordinate is positive, as 1 or 0, so checks need not depend on
        // exact pixel positions; a click well inside the text gives "ShowContextMenu 1 1".
        events.push_back("ShowContextMenu " + std::to_string(x > 0) + " " + std::to_string(y > 0));
    }
};

class DHTMLEditPeering : public ::testing::Test {
protected:
    // m_app is built in the initializer list with a Qt backend and keep_running, so it exists
    // before the body dispatches the form's show.
    DHTMLEditPeering()
        : m_app("Design Test", "", OnRuntimeError::keep_running, std::make_unique<qt::QtBackend>())
    {
        m_app.dispatch([] { form<DesignWindow>().show(); });
        // Showing the form and loading the page are each followed by settle, and the log is
        // cleared last, so the load's own events never reach a test.
        settle();
        window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>Hello world</P></BODY></HTML>");
        settle();
        window().events.clear();
    }
    ~DHTMLEditPeering() override { settle(); }

    static void settle()
    {
        // Three rounds, each processing pending events and then deleting objects queued with
        // deleteLater, so work posted while handling events is also done; the unload test relies
        // on the deletion happening here.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    DesignWindow& window() { return form<DesignWindow>(); }
    DesignView& view()
    {
        // The control's peer is expected to be a DHTMLEditPeer, whose view() is the widget showing
        // the page.
        auto* peer = dynamic_cast<DHTMLEditPeer*>(window().DHTMLEdit1.peer());
        EXPECT_NE(peer, nullptr);
        return peer->view();
    }
    QPoint point_of(const QString& text)
    {
        // The text must appear in the view's plain text. The point is one pixel right of the caret
        // rectangle's left edge at its vertical middle, so the click lands on the text's first
        // character rather than before it.
        QTextCursor cursor(view().document());
        cursor.setPosition(static_cast<int>(view().document()->toPlainText().indexOf(text)));
        QRect left = view().cursorRect(cursor);
        return QPoint(left.x() + 1, left.center().y());
    }
    std::vector<std::string> events()
    {
        // Copies the log and then clears it, so each call returns only the events since the
        // previous call.
        std::vector<std::string> logged = window().events;
        window().events.clear();
        return logged;
    }
    using Events = std::vector<std::string>;

    Application m_app;
};

TEST_F(DHTMLEditPeering, ThePageShowsInTheControlsWidget)
{
    EXPECT_EQ(view().document()->toPlainText(), "Hello world");
    EXPECT_TRUE(view().isVisible());
    // The page is changed through a property path, and the view is checked without settle, so it
    // updates at once and raises one DisplayChanged.
    window().DHTMLEdit1.set("body.innerHTML", Value(std::string("<P>Changed</P>")));
    EXPECT_EQ(view().document()->toPlainText(), "Changed");
    EXPECT_EQ(events(), (Events { "DisplayChanged" }));
}

TEST_F(DHTMLEditPeering, ClicksRaiseTheViewsEvents)
{
    // The click first moves the caret, which raises DisplayChanged, and then raises onclick.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, point_of("world"));
    EXPECT_EQ(events(), (Events { "DisplayChanged", "onclick" }));
    EXPECT_TRUE(window().DHTMLEdit1.has_focus());
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, point_of("world"));
    Events double_click = events();
    // A double click also delivers single clicks, so only the presence of ondblclick is checked.
    EXPECT_NE(std::find(double_click.begin(), double_click.end(), "ondblclick"), double_click.end());
    QTest::mouseClick(view().viewport(), Qt::RightButton, Qt::NoModifier, point_of("Hello"));
    Events right = events();
    EXPECT_NE(std::find(right.begin(), right.end(), "ShowContextMenu 1 1"), right.end());
}

TEST_F(DHTMLEditPeering, TypingEditsThePageAndRaisesDisplayChangedAndOnkeyup)
{
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::NoModifier, point_of("world"));
    // Discards the click's events so that only the typing's events are counted.
    events();
    QTest::keyClicks(&view(), "big ");
    EXPECT_EQ(window().DHTMLEdit1.DOM().body()->innerHTML(), "<P>Hello big world</P>");
    Events typed = events();
    // The four keys of "big " give four DisplayChanged and four onkeyup, and the log ends with an
    // onkeyup.
    EXPECT_EQ(std::count(typed.begin(), typed.end(), "DisplayChanged"), 4);
    EXPECT_EQ(std::count(typed.begin(), typed.end(), "onkeyup"), 4);
    EXPECT_EQ(typed.back(), "onkeyup");
    // Backspace removes the typed blank before "world", and Return splits the paragraph at that
    // point.
    QTest::keyClick(&view(), Qt::Key_Backspace);
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_EQ(window().DHTMLEdit1.DOM().body()->innerHTML(), "<P>Hello big</P><P>world</P>");
    EXPECT_TRUE(window().DHTMLEdit1.IsDirty());
}

TEST_F(DHTMLEditPeering, TheTagDisplaySwitchOfTheControlShowsTags)
{
    window().DHTMLEdit1.set_ShowDetails(true);
    EXPECT_EQ(view().document()->toPlainText(), "<P>Hello world</P>");
    window().DHTMLEdit1.set_ShowDetails(false);
    EXPECT_EQ(view().document()->toPlainText(), "Hello world");
}

TEST_F(DHTMLEditPeering, TheWidgetLetsGoOfThePageWhenItsWindowUnloads)
{
    // The QPointer becomes null once the widget is deleted, which shows the unload let go of the
    // view.
    QPointer<DesignView> shown = &view();
    m_app.dispatch([this] { window().unload(); });
    // The page is set while the form is unloaded; showing the form again builds a new view that
    // shows this page.
    window().DHTMLEdit1.set_DocumentHTML("<HTML><BODY><P>After</P></BODY></HTML>");
    settle();
    EXPECT_TRUE(shown.isNull());
    m_app.dispatch([this] { window().show(); });
    settle();
    EXPECT_EQ(view().document()->toPlainText(), "After");
}

}  // namespace
}  // namespace designview_test
