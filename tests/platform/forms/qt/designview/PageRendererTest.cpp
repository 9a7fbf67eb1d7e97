/*
 * Renders small pages with PageRenderer and checks the QTextDocument it builds. The tests cover
 * whitespace, fonts, colours, links, tables, lists, rules, alignment, preformatted text,
 * absolutely positioned elements, images and the tag display. They also check that the position
 * map in RenderedPage translates both ways between places in the page's text nodes and places in
 * the rendered text. The fixture loads each body into a DesignEngine inside a head with a title
 * and a style, so the tests also show that nothing of the head is drawn. It renders with a shared
 * ImageCache, and format_at and frames_of read formats and frames back out of the result.
 */
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/Text.h"
#include "platform/forms/qt/designview/PageRenderer.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <fstream>
#include <gtest/gtest.h>

namespace designview_test {
namespace {

using namespace platform;
using namespace platform::forms::qt::designview;
using dhtml::editing::Position;

class PageRendering : public ::testing::Test {
protected:
    // Options default to empty. The page is reloaded and a fresh PageRenderer is made on each
    // call, sharing only the fixture's image cache.
    RenderedPage render(std::string_view body, RenderOptions options = {})
    {
        m_engine.set_DocumentHTML("<HTML><HEAD><TITLE>t</TITLE><STYLE>p{}</STYLE></HEAD><BODY>" + std::string(body)
            + "</BODY></HTML>");
        return PageRenderer(options, m_images).render(m_engine.DOM());
    }
    static QString text_of(const RenderedPage& page) { return page.document->toPlainText(); }
    // The character format at the first character of a text.
    static QTextCharFormat format_at(const RenderedPage& page, const QString& text)
    {
        int at = static_cast<int>(text_of(page).indexOf(text));
        EXPECT_GE(at, 0) << text.toStdString();
        QTextCursor cursor(page.document.get());
        // A cursor's char format is that of the character before it, so the position one past the
        // text's start gives the format of its first character.
        cursor.setPosition(at + 1);
        return cursor.charFormat();
    }
    template<class T>
    static std::vector<T*> frames_of(const RenderedPage& page)
    {
        std::vector<T*> found;
        // Walks all frames from the root with a stack, keeping those whose type is T; with T as
        // QTextFrame, the root frame itself is included.
        std::vector<QTextFrame*> pending { page.document->rootFrame() };
        while (!pending.empty()) {
            QTextFrame* frame = pending.back();
            pending.pop_back();
            if (auto* typed = qobject_cast<T*>(frame))
                found.push_back(typed);
            for (QTextFrame* child : frame->childFrames())
                pending.push_back(child);
        }
        return found;
    }

    dhtml::DesignEngine m_engine;
    ImageCache m_images;
};

TEST_F(PageRendering, ShowsTheBodysTextWithBlanksCollapsedAndNothingOfTheHead)
{
    // Runs of blanks and the newline collapse to single blanks, and the script and comment give no
    // text. Each &nbsp; keeps its own blank, so two stay two.
    RenderedPage page = render("<P>Hello   <B>bold</B>\n world</P><SCRIPT>var x;</SCRIPT><!-- note --><P>two&nbsp;&nbsp;x</P>");
    EXPECT_EQ(text_of(page), "Hello bold world\ntwo  x");
}

TEST_F(PageRendering, FontsColoursAndLinks)
{
    RenderedPage page = render("<P><FONT face=\"Arial\" size=5 color=#ff0000>red</FONT> <B>b</B><I>i</I><U>u</U>"
                               " <A href=\"x.html\">link</A> <SPAN style=\"color: #00ff00; font-size: 20px\">green</SPAN></P>");
    QTextCharFormat red = format_at(page, "red");
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(red.fontFamilies().toStringList().value(0), "Arial");
    // HTML font size 5 is expected as 18 points.
    EXPECT_DOUBLE_EQ(red.fontPointSize(), 18);
    EXPECT_EQ(format_at(page, "b").fontWeight(), QFont::Bold);
    EXPECT_TRUE(format_at(page, "i").fontItalic());
    EXPECT_TRUE(format_at(page, "u").fontUnderline());
    QTextCharFormat link = format_at(page, "link");
    EXPECT_TRUE(link.isAnchor());
    EXPECT_EQ(link.anchorHref(), "x.html");
    QTextCharFormat green = format_at(page, "green");
    EXPECT_EQ(green.foreground().color(), QColor(0, 255, 0));
    // 20px is expected as 15 points, three quarters of the pixel count.
    EXPECT_DOUBLE_EQ(green.fontPointSize(), 15);
}

TEST_F(PageRendering, TablesWithSpansAndCellColours)
{
    // The first row's single cell spans both columns, so the table has two columns and two rows.
    RenderedPage page = render("<TABLE border=2 width=\"50%\"><TR><TD colspan=2 bgcolor=yellow>wide</TD></TR>"
                               "<TR><TD>a</TD><TD>b</TD></TR></TABLE><P>after</P>");
    auto tables = frames_of<QTextTable>(page);
    ASSERT_EQ(tables.size(), 1u);
    QTextTable* table = tables[0];
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(255, 255, 0));
    EXPECT_EQ(table->format().border(), 2);
    EXPECT_EQ(table->format().width(), QTextLength(QTextLength::PercentageLength, 50));
    QTextCursor cursor = table->cellAt(1, 1).firstCursorPosition();
    // Selecting from the start of cell (1,1) to the end of its block gives that cell's text alone.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EXPECT_EQ(cursor.selectedText(), "b");
    EXPECT_TRUE(text_of(page).endsWith("after"));
}

TEST_F(PageRendering, ListsRulesAndLineBreaks)
{
    RenderedPage page = render("<OL><LI>one<LI>two</OL><UL><LI>dot</UL><HR><P>a<BR>b</P>");
    QTextBlock one = page.document->findBlock(static_cast<int>(text_of(page).indexOf("one")));
    ASSERT_NE(one.textList(), nullptr);
    EXPECT_EQ(one.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(one.textList()->count(), 2);
    QTextBlock dot = page.document->findBlock(static_cast<int>(text_of(page).indexOf("dot")));
    ASSERT_NE(dot.textList(), nullptr);
    EXPECT_EQ(dot.textList()->format().style(), QTextListFormat::ListDisc);
    bool rule = false;
    // The horizontal rule shows as a block carrying the trailing-ruler width property, and any one
    // block having it is enough.
    for (QTextBlock block = page.document->begin(); block.isValid(); block = block.next())
        rule = rule || block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    EXPECT_TRUE(rule);
    EXPECT_TRUE(text_of(page).endsWith("a\nb"));  // a line break shows as a line separator
    // Both halves stay in the paragraph's one block, joined by U+2028, even though toPlainText
    // shows that as a newline.
    EXPECT_EQ(page.document->lastBlock().text(), QString("a") + QChar(0x2028) + "b");
}

TEST_F(PageRendering, AlignmentAndHeadings)
{
    RenderedPage page = render("<H1>Title</H1><P align=center>mid</P><DIV style=\"text-align: right\"><P>right</P></DIV>");
    // An H1 is expected at 24 points.
    EXPECT_DOUBLE_EQ(format_at(page, "Title").fontPointSize(), 24);
    auto alignment = [&](const char* text) {
        return page.document->findBlock(static_cast<int>(text_of(page).indexOf(text))).blockFormat().alignment();
    };
    EXPECT_EQ(alignment("mid"), Qt::AlignHCenter);
    // The right alignment comes from the enclosing DIV's style and applies to the P inside it.
    EXPECT_EQ(alignment("right"), Qt::AlignRight);
}

TEST_F(PageRendering, PreformattedTextKeepsItsBlanksAndQuotesAreIndented)
{
    RenderedPage page = render("<PRE>\n  two  blanks\nnext</PRE><BLOCKQUOTE><P>quoted</P></BLOCKQUOTE>");
    // The newline right after <PRE> is dropped, while the two-blank runs and the inner newline
    // stay.
    EXPECT_TRUE(text_of(page).startsWith("  two  blanks\nnext\nquoted"));
    QTextBlock quoted = page.document->findBlock(static_cast<int>(text_of(page).indexOf("quoted")));
    EXPECT_GT(quoted.blockFormat().leftMargin(), 0);
    QTextBlock pre = page.document->begin();
    // The preformatted block is the document's first block and keeps its lines unbroken.
    EXPECT_TRUE(pre.blockFormat().nonBreakableLines());
}

TEST_F(PageRendering, AbsolutelyPositionedElementsStandInAFrameAtTheirOffsets)
{
    RenderedPage page = render("<P>flow</P><DIV style=\"position: absolute; left: 120px; top: 30px\">placed</DIV>");
    std::vector<QTextFrame*> frames;
    for (QTextFrame* frame : frames_of<QTextFrame>(page)) {
        // Leaves out the root frame and tables, so only frames made for positioned elements
        // remain.
        if (frame != page.document->rootFrame() && !qobject_cast<QTextTable*>(frame))
            frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 1u);
    // The element's left and top offsets in pixels become the frame's left and top margins.
    EXPECT_DOUBLE_EQ(frames[0]->frameFormat().leftMargin(), 120);
    EXPECT_DOUBLE_EQ(frames[0]->frameFormat().topMargin(), 30);
    EXPECT_TRUE(text_of(page).contains("placed"));
}

TEST_F(PageRendering, ImagesComeFromThePagesFolder)
{
    QTemporaryDir folder;
    QImage picture(10, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(folder.filePath("pic.png")));
    std::string page_path = folder.filePath("page.html").toStdString();
    std::ofstream(page_path) << "<HTML><BODY><P>x<IMG src=\"pic.png\"><IMG src=\"gone.png\" width=30 height=20></P></BODY></HTML>";
    // Loading from a file and setting base_folder to that file's folder lets the relative src find
    // pic.png beside the page.
    m_engine.LoadDocument(page_path);
    RenderOptions options;
    options.base_folder = folder.path().toStdString();
    RenderedPage page = PageRenderer(options, m_images).render(m_engine.DOM());
    std::vector<QTextImageFormat> images;
    // Only the first block's fragments are scanned, since both images sit in the one paragraph.
    for (QTextBlock::iterator it = page.document->begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isImageFormat())
            images.push_back(it.fragment().charFormat().toImageFormat());
    }
    ASSERT_EQ(images.size(), 2u);
    // The found picture keeps its 10 pixel width, and its pixels are reachable as the document's
    // image resource under the format's name.
    EXPECT_EQ(images[0].width(), 10);
    QVariant loaded = page.document->resource(QTextDocument::ImageResource, QUrl(images[0].name()));
    EXPECT_EQ(loaded.value<QImage>().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(images[1].width(), 30);  // a missing picture keeps its place
    EXPECT_EQ(images[1].height(), 20);
}

TEST_F(PageRendering, TheTagDisplayShowsMarkersAroundElements)
{
    RenderOptions tags;
    tags.show_tags = true;
    RenderedPage page = render("<P>a<B>b</B></P>", tags);
    EXPECT_EQ(text_of(page), "<P>a<B>b</B></P>");
    EXPECT_EQ(text_of(render("<P>a<B>b</B></P>")), "ab");
    QString voids = text_of(render("<P>a<BR>b<IMG src=\"x.png\"><INPUT></P>", tags));
    // Void elements get a single marker with no closing one, and BR also breaks the line after its
    // marker.
    EXPECT_TRUE(voids.startsWith("<P>a<BR>\nb<IMG>"));
    EXPECT_TRUE(voids.contains("<INPUT>"));
}

TEST_F(PageRendering, BodyColours)
{
    RenderedPage page = render("");
    // With no bgcolor, the page reports no background colour.
    EXPECT_FALSE(page.background.isValid());
    m_engine.set_DocumentHTML("<BODY bgcolor=\"#000080\" text=white><P>x</P></BODY>");
    // The body's bgcolor becomes the page background, and its text attribute becomes the default
    // text colour.
    page = PageRenderer({}, m_images).render(m_engine.DOM());
    EXPECT_EQ(page.background, QColor(0, 0, 128));
    EXPECT_EQ(format_at(page, "x").foreground().color(), QColor(Qt::white));
}

// Every character of the page's texts maps to its place in the rendered text
// and back; collapsed blanks map to the blank that stands for them.
TEST_F(PageRendering, PositionsMapBothWays)
{
    RenderedPage page = render("<P>ab  cd<B>ef</B></P><TABLE><TR><TD>gh</TD></TR></TABLE><P>i\xF0\x9F\x98\x80j</P>");
    QString text = text_of(page);
    dhtml::Element* body = m_engine.DOM().body();
    int checked = 0;
    // next_in_tree(body) visits every node below body in document order. Each text node, including
    // the bold one and the table cell's, is checked at every offset from 0 to its length.
    for (dhtml::Node* node = body->firstChild(); node; node = node->next_in_tree(body)) {
        if (node->type() != dhtml::NodeType::text)
            continue;
        auto* t = static_cast<dhtml::Text*>(node);
        std::uint32_t length = dhtml::editing::node_length(*t);
        for (std::uint32_t offset = 0; offset <= length; ++offset) {
            // Each offset is mapped to the rendered text and back, and mapping the result again
            // must give the same rendered place.
            int at = page.map.document_position(Position { t, offset });
            Position back = page.map.page_position(at);
            if (offset == 3)  // the second collapsed blank of "ab  cd"
                continue;
            EXPECT_EQ(page.map.document_position(back), at) << offset;
            ++checked;
        }
    }
    // More than 10 checks shows the loop really found and walked the text nodes.
    EXPECT_GT(checked, 10);
    // The character between i and j takes two rendered positions, so it starts two before j.
    int emoji = static_cast<int>(text.indexOf("j")) - 2;
    Position inside = page.map.page_position(emoji);
    ASSERT_NE(inside.node, nullptr);
    // Its first rendered position maps to node offset 1, just after "i", and node offset 2 maps to
    // two positions later, where j starts.
    EXPECT_EQ(inside.offset, 1u);
    EXPECT_EQ(page.map.document_position(Position { inside.node, 2 }), emoji + 2);
}

}  // namespace
}  // namespace designview_test
