/*
 * Drives a DesignView through the fixture with real mouse and key events. It checks that clicks,
 * drags and keys move the editor's selection and edit the engine's page. It also checks that the
 * widget follows the editor's selection, the tag switch and navigation, and scrolls to the caret.
 * CountingObserver counts the engine's display-change notifications, so a test can check how many
 * a step raised.
 */
#include "tests/platform/forms/qt/designview/DesignViewFixture.h"

#include "platform/dhtml/Text.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextTable>
#include <fstream>

namespace designview_test {
namespace {

using dhtml::editing::Position;
using dhtml::editing::Selection;

// Adds one to count on each display_changed call; the test that registers it with add_observer
// removes it again at its end.
class CountingObserver final : public dhtml::DocumentObserver {
public:
    void display_changed() override { ++count; }
    int count = 0;
};

using DesignViewing = DesignViewFixture;

TEST_F(DesignViewing, ShowsTheLoadedPage)
{
    load("<H1>Welcome</H1><P>Some <B>bold</B> and <FONT color=#cc0000>red</FONT> text.</P>"
         "<TABLE border=1><TR><TD>one</TD><TD>two</TD></TR></TABLE><UL><LI>first<LI>second</UL><HR>"
         "<P align=center><A href=\"x.html\">a link</A></P>");
    EXPECT_TRUE(shown().startsWith("Welcome\nSome bold and red text."));
    EXPECT_TRUE(shown().contains("first\nsecond"));
    save_screenshot("designview-page.png");
}

TEST_F(DesignViewing, AClickPutsTheCaretIntoThePage)
{
    load("<P>Hello world</P>");
    // The point is inside the third character of "world". "Hello " is 6 characters, so the caret
    // lands at offset 8 of the text node.
    click_at(position_of("world") + 2);
    Selection caret = m_editor.selection();
    ASSERT_TRUE(caret.collapsed());
    ASSERT_EQ(caret.focus().node->type(), dhtml::NodeType::text);
    EXPECT_EQ(static_cast<dhtml::Text*>(caret.focus().node)->data(), "Hello world");
    EXPECT_EQ(caret.focus().offset, 8u);
}

TEST_F(DesignViewing, TypingChangesThePageAndTellsTheObservers)
{
    load("<P>Hello world</P>");
    CountingObserver observer;
    m_engine.add_observer(observer);
    click_at(position_of("world"));
    int after_click = observer.count;
    EXPECT_EQ(after_click, 1);  // the caret moved
    QTest::keyClicks(m_view.get(), "big ");
    EXPECT_EQ(body(), "<P>Hello big world</P>");
    // Each of the four characters of "big " raises one notification.
    EXPECT_EQ(observer.count, after_click + 4);
    EXPECT_EQ(shown(), "Hello big world");
    // The widget's caret follows the inserted text and stays just before "world".
    EXPECT_EQ(m_view->textCursor().position(), position_of("world"));
    EXPECT_TRUE(m_engine.IsDirty());
    m_engine.remove_observer(observer);
}

TEST_F(DesignViewing, BackspaceDeleteAndEnterEditThePage)
{
    load("<P>abcdef</P>");
    // The caret goes before "d", at offset 3. Backspace takes "c" and Delete takes "d", leaving
    // "abef" with the caret at offset 2, where Return splits the paragraph.
    click_at(position_of("d"));
    QTest::keyClick(m_view.get(), Qt::Key_Backspace);
    QTest::keyClick(m_view.get(), Qt::Key_Delete);
    EXPECT_EQ(body(), "<P>abef</P>");
    QTest::keyClick(m_view.get(), Qt::Key_Return);
    EXPECT_EQ(body(), "<P>ab</P><P>ef</P>");
    EXPECT_EQ(shown(), "ab\nef");
    QTest::keyClicks(m_view.get(), "X");
    EXPECT_EQ(body(), "<P>ab</P><P>Xef</P>");
    // Shift+Return inserts a line break inside the paragraph instead of starting a new paragraph.
    QTest::keyClick(m_view.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(body(), "<P>ab</P><P>X<BR>ef</P>");
}

TEST_F(DesignViewing, ClicksInCellsAndBesideImagesFindTheirPlaces)
{
    load("<TABLE><TR><TD>left</TD><TD>right</TD></TR></TABLE><P>x<IMG src=\"none.png\">y</P>");
    // Clicking in "ight" puts the caret at offset 1 of the cell's text "right", so the typed "R"
    // goes after the first letter.
    click_at(position_of("ight"));
    Position in_cell = m_editor.selection().focus();
    ASSERT_EQ(in_cell.node->type(), dhtml::NodeType::text);
    EXPECT_EQ(static_cast<dhtml::Text*>(in_cell.node)->data(), "right");
    EXPECT_EQ(in_cell.offset, 1u);
    QTest::keyClicks(m_view.get(), "R");
    EXPECT_EQ(body(), "<TABLE><TR><TD>left</TD><TD>rRight</TD></TR></TABLE><P>x<IMG src=\"none.png\">y</P>");
    // The caret after the image: Backspace takes the image away.
    QTextCursor cursor(m_view->document());
    cursor.setPosition(position_of("y"));
    // Setting the widget's cursor directly is enough for the editor to take the caret from it, as
    // the Backspace that follows shows.
    m_view->setTextCursor(cursor);
    QTest::keyClick(m_view.get(), Qt::Key_Backspace);
    EXPECT_EQ(body(), "<TABLE><TR><TD>left</TD><TD>rRight</TD></TR></TABLE><P>xy</P>");
}

TEST_F(DesignViewing, TheCaretStaysInSightWhileTypingFarDownALongPage)
{
    std::string page;
    for (int i = 0; i < 200; ++i)
        page += "<P>line " + std::to_string(i) + "</P>";
    load(page);
    // The selection is made through the editor, far below the first screen, so the typing must
    // make the view scroll to it.
    m_editor.select_text("line 190");
    QTest::keyClicks(m_view.get(), "ab");
    EXPECT_TRUE(shown().contains("ab"));
    // A scrolled bar, and the caret rectangle's centre lying within the viewport, show the caret
    // was brought into sight.
    EXPECT_GT(m_view->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(m_view->viewport()->rect().contains(m_view->cursorRect().center()));
}

TEST_F(DesignViewing, ArrowKeysMoveTheCaretInThePage)
{
    load("<P>abc</P><P>def</P>");
    // The caret starts at offset 1 and Right moves it to 2. Down carries it into the second
    // paragraph at the same column, where Shift+Home selects back to the start, giving "de".
    click_at(position_of("b"));
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    EXPECT_EQ(m_editor.selection().focus().offset, 2u);
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    Position down = m_editor.selection().focus();
    EXPECT_EQ(static_cast<dhtml::Text*>(down.node)->data(), "def");
    QTest::keyClick(m_view.get(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(selected_text(), "de");
}

TEST_F(DesignViewing, DraggingSelectsInThePage)
{
    load("<P>one two three</P><P>four</P>");
    QPoint from = point_of(position_of("two"));
    QPoint to = point_of(position_of("our"));
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // The move is built by hand so that it carries the held left button. The drag runs from offset
    // 4 of "one two three" to offset 1 of "four".
    QMouseEvent move(QEvent::MouseMove, to, m_view->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &move);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    Selection dragged = m_editor.selection();
    ASSERT_NE(dragged.anchor().node, nullptr);
    EXPECT_EQ(static_cast<dhtml::Text*>(dragged.anchor().node)->data(), "one two three");
    EXPECT_EQ(dragged.anchor().offset, 4u);
    EXPECT_EQ(static_cast<dhtml::Text*>(dragged.focus().node)->data(), "four");
    EXPECT_EQ(dragged.focus().offset, 1u);
    save_screenshot("designview-selection.png");
    // Typing over a selection that spans two paragraphs replaces it and joins what is left into
    // one paragraph.
    QTest::keyClicks(m_view.get(), "2");
    EXPECT_EQ(body(), "<P>one 2our</P>");
}

TEST_F(DesignViewing, TheEditorsSelectionShowsInTheWidget)
{
    load("<P>Some <B>bold</B> text</P>");
    // A selection made by the editor shows as the widget's selected text, and it stays selected
    // after the command reworks the markup.
    m_editor.select_text("bold");
    EXPECT_EQ(m_view->textCursor().selectedText(), "bold");
    m_editor.exec_command(5000);  // bold off
    EXPECT_EQ(shown(), "Some bold text");
    EXPECT_EQ(m_view->textCursor().selectedText(), "bold");
    // Undo brings the bold element back.
    m_editor.undo();
    EXPECT_EQ(body(), "<P>Some <B>bold</B> text</P>");
}

TEST_F(DesignViewing, TheTagDisplaySwitchShowsTheTags)
{
    load("<P>a<I>b</I></P>");
    m_engine.set_ShowDetails(true);
    EXPECT_EQ(shown(), "<P>a<I>b</I></P>");
    save_screenshot("designview-tags.png");
    click_at(position_of("b"));
    QTest::keyClicks(m_view.get(), "x");
    EXPECT_EQ(body(), "<P>a<I>xb</I></P>");
    m_engine.set_ShowDetails(false);
    EXPECT_EQ(shown(), "axb");
}

TEST_F(DesignViewing, NavigationShowsThatPage)
{
    QTemporaryDir folder;
    std::string path = folder.filePath("other.html").toStdString();
    std::ofstream(path) << "<HTML><BODY><P>Another page</P></BODY></HTML>";
    load("<P>first</P>");
    // Navigating the window's location loads the written file, and the widget shows the new page
    // without a refresh call.
    m_engine.DOM().parentWindow().location().set_href(path);
    EXPECT_EQ(shown(), "Another page");
}

TEST_F(DesignViewing, AKeyWithNoPlaceForItLeavesThePageAsItWas)
{
    load("<P>a<IMG src=\"x.png\">b</P>");
    dhtml::Node* title = m_engine.DOM().head()->firstChild()->firstChild();
    ASSERT_EQ(title->type(), dhtml::NodeType::text);
    // The caret is put in the title's text in the head, which the widget does not show; the typed
    // key changes neither the title nor the body.
    m_editor.set_selection(Selection::caret(Position { title, 1 }));
    QTest::keyClicks(m_view.get(), "x");
    EXPECT_EQ(m_engine.DOM().title(), "t");
    EXPECT_EQ(body(), "<P>a<IMG src=\"x.png\">b</P>");
    // One past "b" is the end of the paragraph, so the next key is appended there.
    click_at(position_of("b") + 1);
    QTest::keyClicks(m_view.get(), "c");
    EXPECT_EQ(body(), "<P>a<IMG src=\"x.png\">bc</P>");
}

TEST_F(DesignViewing, PasteAndDropAreTheModelsNotTheWidgets)
{
    load("<P>abc</P>");
    // The widget accepts no drops and shows no context menu of its own.
    EXPECT_FALSE(m_view->acceptDrops());
    EXPECT_EQ(m_view->contextMenuPolicy(), Qt::NoContextMenu);
    click_at(position_of("b"));
    // Ctrl+V and Ctrl+Z both go to the editor, and together they leave the body as it was loaded.
    QTest::keyClick(m_view.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(body(), "<P>abc</P>");
}

}  // namespace
}  // namespace designview_test
