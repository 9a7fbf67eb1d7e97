// The design view shows a page as a browser shows it: each page beside the
// same page in a plain web view, which must look the same. The pictures go to
// screenshots/ of the build folder, the design view on the left.
#include "tests/platform/dhtml/qt/ViewFixture.h"

#include "platform/dhtml/editing/DesignCommand.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <fstream>

namespace view_test {
namespace {

namespace dc = dhtml::design_command;

// Pages are written into a temporary folder so that the design view and a plain web view read the
// same files, style sheets and pictures by path.
class Rendering : public ViewFixture {
protected:
    void write(const QString& name, std::string_view content)
    {
        std::ofstream(m_folder.filePath(name).toStdString(), std::ios::binary) << content;
    }
    std::string path(const QString& name) { return m_folder.filePath(name).toStdString(); }

    // Shows the page file in the design view.
    void open(const QString& name)
    {
        m_engine.LoadDocument(path(name));
        m_editor.document_replaced();
        settle();
    }

    // The design view beside a plain web view showing the page as the engine
    // now writes it, saved as one picture; how many pixels differ.
    int compare_with_plain_view(const QString& picture)
    {
        // The engine's current HTML is written out, so the plain view shows the page after any
        // edits rather than the file first opened.
        write("shown.html", m_engine.DocumentHTML());
        QWebEngineView plain;
        // The plain view takes the design view's size so that the two pictures can be compared
        // pixel by pixel.
        plain.resize(m_view->size());
        plain.show();
        bool loaded = false;
        // The load only finishes later on the event loop, so the flag is set from loadFinished and
        // polled.
        QObject::connect(&plain, &QWebEngineView::loadFinished, [&] { loaded = true; });
        plain.load(QUrl::fromLocalFile(m_folder.filePath("shown.html")));
        EXPECT_TRUE(wait_until([&] { return loaded; }));
        QImage design = settled_picture(*m_view);
        QImage reference = settled_picture(plain);

        // The combined picture is twice the design width plus an 8 pixel dark gap. For an 800
        // pixel view, it is 1608 wide and the reference starts at x 808.
        QImage both(design.width() * 2 + 8, design.height(), QImage::Format_RGB32);
        both.fill(Qt::darkGray);
        QPainter painter(&both);
        painter.drawImage(0, 0, design);
        painter.drawImage(design.width() + 8, 0, reference);
        painter.end();
        save_screenshot(both, picture);

        // Only the area both pictures cover is compared, so pixels outside it are not counted as
        // differing.
        int differing = 0;
        for (int y = 0; y < std::min(design.height(), reference.height()); ++y)
            for (int x = 0; x < std::min(design.width(), reference.width()); ++x)
                differing += design.pixel(x, y) != reference.pixel(x, y);
        return differing;
    }

    QTemporaryDir m_folder;
};

TEST_F(Rendering, APageWithStyleSheets)
{
    // The page links this style sheet by a relative name, so it must be found beside the page in
    // the same folder.
    write("site.css", "body { font-family: sans-serif; background: #f4f4ff } h1 { color: #336699; border-bottom: 3px solid "
                      "#336699 } .note { float: right; width: 150px; background: #ffffcc; padding: 6px }");
    write("page.html", "<!DOCTYPE html><html><head><title>Styled</title><link rel=stylesheet href=\"site.css\">"
                       "<style>p.lead { font-size: 20px; font-style: italic } li { color: #993333 }</style></head>"
                       "<body><h1>Club news</h1><div class=note>A floating note beside the text.</div>"
                       "<p class=lead>A lead paragraph in italics.</p><ul><li>one<li>two</ul></body></html>");
    open("page.html");
    EXPECT_EQ(compare_with_plain_view("rendering-style-sheets.png"), 0);
}

TEST_F(Rendering, ALayoutTableWithWidthsAndCellColours)
{
    // The picture is 60 by 40, the same size the img tag asks for.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor("#cc6633"));
    picture.save(m_folder.filePath("pic.png"));
    write("page.html", "<HTML><BODY bgColor=#ffffff><CENTER><FONT size=5 color=#000080>Welcome</FONT></CENTER>"
                       "<TABLE border=0 cellPadding=4 cellSpacing=2 width=\"100%\"><TR>"
                       "<TD width=150 bgColor=#336699 vAlign=top><FONT color=white>Menu<BR>Links<BR>Photos</FONT></TD>"
                       "<TD bgColor=#ffffcc><IMG src=\"pic.png\" align=right width=60 height=40><P>Text beside a picture "
                       "on the right, in a yellow cell.</P><P>Second paragraph.</P></TD>"
                       "<TD width=\"20%\" bgColor=#cccccc><TABLE border=1 width=\"100%\"><TR><TD>in</TD><TD>nested</TD>"
                       "</TR></TABLE></TD></TR></TABLE></BODY></HTML>");
    open("page.html");
    EXPECT_EQ(compare_with_plain_view("rendering-layout-table.png"), 0);
}

TEST_F(Rendering, ATableAsInsertTableBuildsIt)
{
    write("page.html", "<HTML><BODY><P>Before the table.</P></BODY></HTML>");
    open("page.html");
    dhtml::Element& body = *m_engine.DOM().body();
    // The added table has no row and no closing tags. The trailing TD opens a third, empty cell,
    // so the parsed page has three cells.
    body.set_innerHTML(m_engine.DocumentHTML() + "<table border =2 BorderColor=\"#000000\" Cellpadding=4 Cellspacing=2 "
                                                 "BGColor=#FFFFCC height=100 width=300><TD>Table Data</TD><TD>Table Data<TD>");
    settle();
    EXPECT_EQ(script("document.querySelectorAll('td').length").toInt(), 3);
    EXPECT_EQ(compare_with_plain_view("rendering-insert-table.png"), 0);
}

TEST_F(Rendering, AFrameset)
{
    write("left.html", "<HTML><BODY bgColor=#ffeecc><H2>Left frame</H2></BODY></HTML>");
    write("right.html", "<HTML><BODY><P>Right frame with <B>bold</B> text.</P></BODY></HTML>");
    write("page.html", "<HTML><HEAD><TITLE>Frames</TITLE></HEAD><FRAMESET cols=\"40%,*\">"
                       "<FRAME src=\"left.html\"><FRAME src=\"right.html\"></FRAMESET></HTML>");
    open("page.html");
    // The frames load separately, so both must exist and the second must be complete before the
    // pictures are taken.
    EXPECT_TRUE(wait_until([&] { return script("frames.length === 2 && frames[1].document.readyState === 'complete'").toBool(); }));
    EXPECT_EQ(compare_with_plain_view("rendering-frameset.png"), 0);
}

TEST_F(Rendering, TwoOverlappingLayersAfterAZOrderCommand)
{
    // The red layer starts with z-index 2 and the blue with 1, so red is on top until the command.
    write("page.html", "<HTML><BODY><P>Text under the layers.</P>"
                       "<DIV id=back style=\"Z-INDEX: 2; LEFT: 40px; WIDTH: 200px; POSITION: absolute; TOP: 40px; HEIGHT: 120px; "
                       "BACKGROUND-COLOR: #cc3333\">red layer</DIV>"
                       "<DIV id=front style=\"Z-INDEX: 1; LEFT: 120px; WIDTH: 200px; POSITION: absolute; TOP: 90px; HEIGHT: 120px; "
                       "BACKGROUND-COLOR: #3333cc\">blue layer</DIV></BODY></HTML>");
    open("page.html");
    m_editor.select_text("blue layer");
    m_editor.exec_command(dc::BRING_TO_FRONT);
    settle();
    EXPECT_NE(m_engine.DocumentHTML().find("blue layer"), std::string::npos);
    // The blue layer now covers the red one where they overlap.
    m_editor.set_selection(dhtml::editing::Selection::caret(dhtml::editing::Position { m_engine.DOM().body(), 0 }));
    settle();
    QImage design = settled_picture(*m_view);
    // Red covers x 40 to 240 and y 40 to 160; blue covers x 120 to 320 and y 90 to 210. The point
    // (160, 120) lies in both, so it shows whichever layer is on top.
    EXPECT_EQ(QColor(design.pixel(160, 120)), QColor("#3333cc"));
    EXPECT_EQ(compare_with_plain_view("rendering-z-order.png"), 0);
}

TEST_F(Rendering, AFormWithCheckedAndSelectedItems)
{
    write("page.html", "<HTML><BODY><FORM><P><INPUT type=checkbox checked> checked <INPUT type=checkbox> not</P>"
                       "<P><INPUT type=radio name=r> one <INPUT type=radio name=r checked> two</P>"
                       "<P><SELECT><OPTION>first<OPTION selected>second<OPTION>third</SELECT>"
                       "<SELECT size=3 multiple><OPTION selected>a<OPTION>b<OPTION selected>c</SELECT></P>"
                       "<P><INPUT type=text value=\"typed text\"> <TEXTAREA rows=2>area</TEXTAREA> "
                       "<INPUT type=submit value=Send></P></FORM></BODY></HTML>");
    open("page.html");
    EXPECT_EQ(compare_with_plain_view("rendering-form.png"), 0);
}

TEST_F(Rendering, AMarqueeMoves)
{
    load("<MARQUEE scrollamount=5 Bgcolor=#FFFFFF Direction=\"Left\"Scrolldelay=75 behavior=scroll>moving text</MARQUEE>");
    QImage first;
    // First wait until the view is no longer one colour, showing the marquee is drawn. Then wait
    // until a later picture differs, showing the text moves.
    EXPECT_TRUE(wait_until([&] {
        first = m_view->grab().toImage();
        return !tessary_test::is_one_colour(first);
    }));
    EXPECT_TRUE(wait_until([&] { return m_view->grab().toImage() != first; }));
}

}  // namespace
}  // namespace view_test
