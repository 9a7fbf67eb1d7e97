/*
 * Checks the design view against the engine it shows. Each test puts a page into the engine
 * through the fixture. It then changes the engine's document or selection, or the browser's page.
 * It waits with settle() or wait_until, because the browser takes changes in later, and reads the
 * browser's page back by script. Marks set by script on the browser's objects show whether the
 * view patched the existing page or loaded a new one.
 */
#include "tests/platform/dhtml/qt/ViewFixture.h"

#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/typing/Typing.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace view_test {
namespace {

using dhtml::editing::Position;
using dhtml::editing::Selection;

using DesignViewing = ViewFixture;

// The heading and the paragraph are shown with a blank line between them, and the two cells with a
// tab between them.
TEST_F(DesignViewing, ShowsTheEnginesPage)
{
    load("<H1>Welcome</H1><P>Some <B>bold</B> text.</P><TABLE border=1><TR><TD>one</TD><TD>two</TD></TR></TABLE>");
    EXPECT_EQ(shown_text(), "Welcome\n\nSome bold text.\n\none\ttwo");
    EXPECT_EQ(script("document.designMode").toString(), "on");
    // Every element the page writes carries its number; the browser's own (tbody) none.
    EXPECT_EQ(script("document.querySelectorAll('[data-t]').length").toInt(), 11);
    EXPECT_FALSE(script("document.querySelector('tbody').hasAttribute('data-t')").toBool());
}

// The marks are script properties of one text node and one element, not part of the page's HTML.
// They are still there after typing only if the view changed the existing nodes in place rather
// than building them anew.
TEST_F(DesignViewing, TypingReplacesOnlyTheChangedText)
{
    load("<H1>Welcome</H1><P>Hello world</P>");
    script("document.querySelector('h1').firstChild.kept = true; document.querySelector('p').kept = true");
    m_editor.select_text("world");
    dhtml::typing::insert_text(m_editor, "there");
    settle();
    EXPECT_EQ(shown_text(), "Welcome\n\nHello there");
    EXPECT_TRUE(script("document.querySelector('h1').firstChild.kept === true").toBool());
    EXPECT_TRUE(script("document.querySelector('p').kept === true").toBool());
}

// Twenty thousand paragraphs, numbered 0 to 19999; the edit is near the end, in paragraph 19990.
TEST_F(DesignViewing, ALongPageIsPatchedToItsEndAndTheCaretStaysInSight)
{
    // Long enough that the browser reads it in several pieces.
    std::string page;
    for (int i = 0; i < 20000; ++i)
        page += "<P>line " + std::to_string(i) + "</P>";
    load(page);
    script("document.kept = true");
    m_editor.select_text("line 19990");
    dhtml::typing::insert_text(m_editor, "ab");
    settle();
    // The mark on the document survives only if the long page was patched rather than reloaded.
    EXPECT_TRUE(script("document.kept === true").toBool());
    EXPECT_TRUE(script("document.body.lastChild.previousSibling.previousSibling.textContent === 'line 19997'").toBool());
    // The selected line is replaced by what was typed.
    EXPECT_EQ(script("document.querySelectorAll('p')[19990].textContent").toString(), QString("ab"));
    // The page has scrolled down, and the first box of the selection lies between the top and
    // bottom of the window.
    EXPECT_GT(script("scrollY").toInt(), 0);
    EXPECT_TRUE(script("(() => { const r = getSelection().getRangeAt(0).getClientRects()[0];"
                       " return r.top >= 0 && r.bottom <= innerHeight; })()").toBool());
}

TEST_F(DesignViewing, TheEnginesSelectionShowsInTheBrowser)
{
    load("<P>Some <B>bold</B> text</P><P>second</P>");
    m_editor.select_text("bold te");
    settle();
    EXPECT_EQ(script("getSelection().toString()").toString(), "bold te");
    // The body's last child is the second paragraph and its first child the text "second". Offset
    // 3 puts the caret after "sec", so the browser reports "second" and 3, joined as "second3".
    m_editor.set_selection(Selection::caret(Position { m_engine.DOM().body()->lastChild()->firstChild(), 3 }));
    settle();
    EXPECT_TRUE(script("getSelection().isCollapsed").toBool());
    EXPECT_EQ(script("getSelection().focusNode.data + getSelection().focusOffset").toString(), "second3");
}

TEST_F(DesignViewing, TheBrowsersSelectionBecomesTheEngines)
{
    load("<P>one <I>two</I></P><TABLE><TR><TD>cell</TD></TR></TABLE>");
    // The browser's selection runs from offset 1 of "two", inside the italic element, to offset 2
    // of "cell", crossing from the paragraph into the table.
    script("const cell = document.querySelector('td').firstChild;"
           "getSelection().setBaseAndExtent(document.querySelector('i').firstChild, 1, cell, 2)");
    // Each node's type is checked before it is cast to text to compare its data.
    auto reached = [&] {
        Selection selection = m_editor.selection();
        return selection.anchor().node->type() == dhtml::NodeType::text && selection.anchor().offset == 1 &&
            static_cast<dhtml::Text*>(selection.anchor().node)->data() == "two" &&
            selection.focus().node->type() == dhtml::NodeType::text && selection.focus().offset == 2 &&
            static_cast<dhtml::Text*>(selection.focus().node)->data() == "cell";
    };
    // The browser's selection reaches the engine later, so the test polls; on failure it prints
    // what the engine has selected.
    EXPECT_TRUE(wait_until(reached)) << selected_text();
}

TEST_F(DesignViewing, ThePagesScriptsNeverRun)
{
    // The script, the onload and the onclick would each change the title, so the title is still
    // "t" only if none of them ran.
    load_page("<HTML><HEAD><TITLE>t</TITLE><SCRIPT>document.title = 'ran'</SCRIPT></HEAD>"
              "<BODY onload=\"document.title = 'loaded'\"><P onclick=\"document.title = 'clicked'\">x</P></BODY></HTML>");
    script("document.querySelector('p').click()");
    EXPECT_EQ(m_view->page()->title(), "t");
}

TEST_F(DesignViewing, ALinkLeadsNowhere)
{
    load("<P><A href=\"http://example.com/\">link</A></P>");
    // After the click, the address and the text must be what they were before it.
    QUrl shown = m_view->page()->url();
    script("document.querySelector('a').click()");
    settle();
    EXPECT_EQ(m_view->page()->url(), shown);
    EXPECT_EQ(shown_text(), "link");
}

TEST_F(DesignViewing, TheTagDisplaySwitchShowsMarkersAroundElements)
{
    load("<P>a<I>b</I></P>");
    // With the switch on, each element shows its upper-case tag before it and its closing tag
    // after it; with it off, there is no generated content.
    m_engine.set_ShowDetails(true);
    settle();
    EXPECT_EQ(script("getComputedStyle(document.querySelector('i'), '::before').content").toString(), "\"<I>\"");
    EXPECT_EQ(script("getComputedStyle(document.querySelector('p'), '::after').content").toString(), "\"</P>\"");
    save_screenshot(settled_picture(*m_view), "design-view-tags.png");
    m_engine.set_ShowDetails(false);
    settle();
    EXPECT_EQ(script("getComputedStyle(document.querySelector('i'), '::before').content").toString(), "none");
}

TEST_F(DesignViewing, ThePagesFilesComeThroughTheFilesLayer)
{
    QTemporaryDir root;
    ::setenv("TESSARY_ROOT", root.path().toUtf8().constData(), 1);
    std::filesystem::path site = root.filePath("c/Site").toStdString();
    std::filesystem::create_directories(site / "Img");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(QString::fromStdString((site / "Img" / "a.png").string()));
    // The files are stored as Site and Img, while the page names site, img, IMG and A.PNG, so the
    // lookup must ignore letter case.
    std::ofstream(site / "page.html") << "<HTML><BODY><IMG id=drive src=\"C:\\site\\img\\a.png\">"
                                          "<IMG id=relative src=\"img/a.png\"><IMG id=backslash src=\"IMG\\A.PNG\">"
                                          "<IMG id=missing src=\"nowhere.gif\"></BODY></HTML>";
    m_engine.LoadDocument("C:\\site\\page.html");
    m_editor.document_replaced();
    settle();
    auto width_of = [&](const char* id) {
        QString read = QString("document.getElementById('%1').naturalWidth").arg(id);
        wait_until([&] { return script(read).toInt() > 0; });
        return script(read).toInt();
    };
    // Drive paths and relative paths, in any letter case, find the picture;
    // a picture that is not there shows a placeholder.
    EXPECT_EQ(width_of("drive"), 30);
    EXPECT_EQ(width_of("relative"), 30);
    EXPECT_EQ(width_of("backslash"), 30);
    // The missing picture shows the 24 pixel wide placeholder instead of the 30 pixel picture.
    EXPECT_EQ(width_of("missing"), 24);
    ::unsetenv("TESSARY_ROOT");
}

TEST_F(DesignViewing, UndoShowsThePageAsItWas)
{
    load("<P>abc</P>");
    m_editor.select_text("b");
    dhtml::typing::insert_text(m_editor, "X");
    settle();
    EXPECT_EQ(shown_text(), "aXc");
    m_editor.undo();
    settle();
    EXPECT_EQ(shown_text(), "abc");
}

}  // namespace
}  // namespace view_test
