// After random edits, the page the browser shows by patches is the page a
// view loaded afresh shows: the browser's trees are compared as text.
#include "tests/platform/dhtml/qt/ViewFixture.h"

#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/error/Error.h"

#include <random>
#include <vector>

namespace view_test {
namespace {

namespace dc = dhtml::design_command;
using dhtml::editing::Position;
using dhtml::editing::Selection;

constexpr const char* k_pages[] = {
    // Written out in full, with the structures commands work on.
    "<HTML><HEAD><TITLE>Club</TITLE><STYLE>P { color: navy }</STYLE></HEAD>\r\n<BODY bgColor=#ffffff>\r\n"
    "<H1 align=center>Welcome</H1>\r\n<P>Some <B>bold</B> and <I>italic</I> text &amp; more.</P>\r\n"
    "<TABLE border=1 width=\"80%\"><TR><TD bgColor=yellow>one</TD><TD>two</TD></TR><TR><TD>three</TD><TD>four</TD></TR></TABLE>\r\n"
    "<UL><LI>first<LI>second</UL>\r\n<DIV style=\"position: absolute; left: 40px; top: 200px; z-index: 2\">layer</DIV>\r\n"
    "<FORM><INPUT type=checkbox checked> <SELECT><OPTION>a<OPTION selected>b</SELECT></FORM>\r\n</BODY></HTML>\r\n",
    // Left to the parser: no html, head or body tags, paragraphs and items never closed, a table without rows.
    "<title>Old</title><p>first paragraph<p>second <font color=red>red</font> one<ul><li>x<li>y</ul>"
    "<table><td>cell</td><td>other</td></table><center>middle</center><pre>\r\nline\r\n</pre>",
};

// The two texts around their first difference.
std::string where_they_differ(const QString& a, const QString& b)
{
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    qsizetype from = std::max<qsizetype>(0, at - 150);
    return "patched: ..." + a.mid(from, 300).toStdString() + "\nloaded:  ..." + b.mid(from, 300).toStdString();
}

// Each test makes its own run of random edits, so that no test runs long.
class PatchedView : public ViewFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(m_random() % n); }

    std::vector<dhtml::Text*> texts()
    {
        std::vector<dhtml::Text*> found;
        dhtml::Element* body = m_engine.DOM().body();
        for (dhtml::Node* node = body; node; node = node->next_in_tree(body))
            if (node->type() == dhtml::NodeType::text)
                found.push_back(static_cast<dhtml::Text*>(node));
        return found;
    }
    Position random_position()
    {
        std::vector<dhtml::Text*> all = texts();
        if (all.empty())
            return Position { m_engine.DOM().body(), 0 };
        dhtml::Text* text = all[below(all.size())];
        return Position { text, static_cast<std::uint32_t>(below(dhtml::editing::node_length(*text) + 1)) };
    }
    // A caret, or a run of characters of one text.
    void select_randomly()
    {
        Position anchor = random_position();
        Position focus = anchor;
        if (below(3) != 0)
            focus.offset = static_cast<std::uint32_t>(below(dhtml::editing::node_length(*anchor.node) + 1));
        m_editor.set_selection(Selection(anchor, focus));
    }

    // One edit as the user or a program makes it; one the page refuses changes nothing.
    void edit()
    {
        static const int commands[] = { dc::BOLD, dc::ITALIC, dc::UNDERLINE, dc::JUSTIFYCENTER, dc::JUSTIFYRIGHT,
            dc::ORDERLIST, dc::UNORDERLIST, dc::INDENT, dc::OUTDENT, dc::DELETE, dc::MAKE_ABSOLUTE, dc::BRING_TO_FRONT,
            dc::SEND_TO_BACK, dc::INSERTROW, dc::INSERTCOL, dc::DELETEROWS, dc::UNLINK, dc::CUT, dc::PASTE };
        select_randomly();
        try {
            switch (below(9)) {
            case 0:
            case 1:
                dhtml::typing::insert_text(m_editor, below(2) ? "x" : "new words ");
                break;
            case 2:
                dhtml::typing::delete_backward(m_editor);
                break;
            case 3:
                dhtml::typing::insert_paragraph(m_editor);
                break;
            case 4:
                m_editor.exec_command(commands[below(std::size(commands))]);
                break;
            case 5:
                m_editor.exec_command(dc::SETFORECOLOR, below(2) ? "#FF0000" : "#0000FF");
                break;
            case 6: {
                // The code view's put: the body's HTML with a change in it.
                dhtml::Element& body = *m_engine.DOM().body();
                std::string html = body.innerHTML();
                static const char* pieces[] = { "x", "<b>", "</b>", "<p>", "<br>", " ", "" };
                html.replace(below(html.size() + 1), below(3), pieces[below(std::size(pieces))]);
                body.set_innerHTML(html);
                break;
            }
            case 7:
                m_engine.DOM().set_bgColor(below(2) ? "#C0C0C0" : "#FFFFE0");
                break;
            case 8:
                if (below(2))
                    m_editor.undo();
                else
                    m_editor.redo();
                break;
            }
        } catch (const Error&) {
        }
    }

    std::mt19937 m_random { GetParam() };
};

TEST_P(PatchedView, AfterRandomEditsShowsWhatAFreshLoadShows)
{
    int patched_turns = 0;
    for (const char* page : k_pages) {
        for (int round = 0; round < 3; ++round) {
            load_page(page);
            for (int turn = 0; turn < 12; ++turn) {
                // Edits of one turn are patched together; a page the view
                // loads anew is a new document, without the mark.
                script("document.turnMark = true");
                for (std::size_t i = 0, edits = 1 + below(3); i < edits; ++i)
                    edit();
                settle();
                patched_turns += script("document.turnMark === true").toBool();
            }
            // A view made now loads the page afresh; the next round edits in it.
            QString patched = shown_dom();
            m_view->detach();
            m_view = std::make_unique<DesignView>(m_engine, m_editor);
            settle();
            QString loaded = shown_dom();
            ASSERT_FALSE(loaded.isEmpty());
            ASSERT_EQ(patched, loaded) << where_they_differ(patched, loaded) << "\npage:\n" << m_engine.DocumentHTML();
        }
    }
    // Most turns are patches, not new loads.
    EXPECT_GT(patched_turns, 72 / 2) << patched_turns;
}

// The seeds of the random edits.
INSTANTIATE_TEST_SUITE_P(Seeds, PatchedView, ::testing::Values(7u, 8u));

}  // namespace
}  // namespace view_test
