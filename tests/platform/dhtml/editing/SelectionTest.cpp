// Positions, the selection value, paths that survive a reload, and finding
// visible text.
#include "tests/platform/dhtml/editing/EditingFixture.h"

#include "platform/dhtml/editing/Position.h"
#include "platform/dhtml/editing/TextIndex.h"

namespace platform::dhtml::editing {
namespace {

class SelectionValue : public EditingFixture, public ::testing::Test {
protected:
    // The body of the loaded page, where most positions in these tests are rooted.
    Node& body() { return *m_engine.DOM().body(); }
};

TEST_F(SelectionValue, PositionsCompareInTreeOrder)
{
    load("<P>ab</P><P>cd</P>");
    Node* first = body().firstChild();
    Node* text = first->firstChild();
    Node* second = first->nextSibling();
    // Listed in tree order: body offset 0 comes before the first paragraph, the paragraph's offset
    // 1 comes after its text, and body offset 1 sits between the two paragraphs.
    const Position ordered[] = {
        { &body(), 0 }, { first, 0 }, { text, 0 }, { text, 2 }, { first, 1 }, { &body(), 1 }, { second, 0 }, { &body(), 2 },
    };
    for (std::size_t i = 0; i < std::size(ordered); ++i) {
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            // The expected sign comes from the indexes alone; for example i 2 and j 5 gives -1,
            // and equal indexes give 0.
            int expected = i < j ? -1 : i > j ? 1 : 0;
            EXPECT_EQ(compare(ordered[i], ordered[j]), expected) << i << " " << j;
        }
    }
}

TEST_F(SelectionValue, StartAndEndWhicheverWayItWasMade)
{
    load("<P>abc</P>");
    Node* text = body().firstChild()->firstChild();
    // Made from anchor 3 to focus 1, yet start is 1 and end is 3, so the selected HTML is the
    // letters at offsets 1 and 2, "bc".
    Selection backwards(Position { text, 3 }, Position { text, 1 });
    EXPECT_EQ(backwards.start(), (Position { text, 1 }));
    EXPECT_EQ(backwards.end(), (Position { text, 3 }));
    EXPECT_FALSE(backwards.collapsed());
    EXPECT_TRUE(Selection::caret(Position { text, 2 }).collapsed());
    EXPECT_EQ(selected_html(backwards), "bc");
}

TEST_F(SelectionValue, PathsLeadToTheSamePlaceAfterAReload)
{
    load("<P>ab</P><P>c&amp;d</P>");
    Node* text = body().firstChild()->nextSibling()->firstChild();
    // The reload below builds new nodes, so only the path, not the pointer, can find the same
    // place again.
    PositionPath path = path_of(Position { text, 2 });
    m_engine.DOM().load(m_engine.DOM().serialize());
    Position again = position_at(m_engine.DOM(), path);
    ASSERT_NE(again.node, nullptr);
    EXPECT_EQ(static_cast<Text*>(again.node)->data(), "c&d");
    EXPECT_EQ(again.offset, 2u);
    // A path through children that do not exist gives a null node.
    EXPECT_EQ(position_at(m_engine.DOM(), PositionPath { { 9, 9 }, 0 }).node, nullptr);
    // An offset past the text clamps to its length; "c&d" holds three characters once the entity
    // is read, so 99 becomes 3.
    EXPECT_EQ(position_at(m_engine.DOM(), PositionPath { path.node, 99 }).offset, 3u);
}

TEST_F(SelectionValue, OffsetsCountCharacters)
{
    // Offsets count characters, not bytes: the two-byte sequence after "h" counts as one, so "llo"
    // starts at 2 and the selection ends after "t" at 8.
    load("<P>h\xC3\xA9llo &eacute;t\xC3\xA9</P>");
    m_editor.select_text("llo \xC3\xA9t");
    EXPECT_EQ(m_editor.selection().start().offset, 2u);
    EXPECT_EQ(m_editor.selection().end().offset, 8u);
    m_editor.exec_command(design_command::BOLD);
    EXPECT_EQ(page(), "<P>h\xC3\xA9<B>llo &eacute;t</B>\xC3\xA9</P>");
}

TEST_F(SelectionValue, SelectingTextSpansElementsAndTellsTheObservers)
{
    load("<P>Hel<B>lo</B> there</P>");
    m_editor.select_text("llo th");
    // The selected HTML keeps the B element the text crosses.
    EXPECT_EQ(selected(), "l<B>lo</B> th");
    // Selecting raises one display change but does not mark the page dirty.
    EXPECT_EQ(m_counter.count, 1);
    EXPECT_FALSE(m_engine.IsDirty());
}

TEST_F(SelectionValue, TheDefaultSelectionIsACaretAtTheBodyStart)
{
    load("<P>x</P>");
    EXPECT_EQ(m_editor.selection(), Selection::caret(Position { &body(), 0 }));
    m_editor.select_text("x");
    // Emptying the body takes away what was selected, and the selection falls back to the caret at
    // the body's start; an empty Selection set later falls back the same way.
    m_engine.DOM().body()->set_innerHTML("");
    EXPECT_EQ(m_editor.selection(), Selection::caret(Position { &body(), 0 }));
    m_engine.DOM().body()->set_innerHTML("<P>y</P>");
    m_editor.select_text("y");
    m_editor.set_selection(Selection());
    EXPECT_EQ(m_editor.selection(), Selection::caret(Position { &body(), 0 }));
}

TEST_F(SelectionValue, ACaretInAWordStandsForTheWord)
{
    load("<P>one two</P>");
    Node* text = body().firstChild()->firstChild();
    // Offset 5 is inside "two", so the caret grows to the whole word.
    EXPECT_EQ(selected_html(word_or_selection(Selection::caret(Position { text, 5 }))), "two");
    Selection at_word_start = Selection::caret(Position { text, 4 });
    // A caret at a word's start (offset 4) or its end (offset 3, after "one") is returned
    // unchanged.
    EXPECT_EQ(word_or_selection(at_word_start), at_word_start);
    Selection between = Selection::caret(Position { text, 3 });
    EXPECT_EQ(word_or_selection(between), between);
}

TEST_F(SelectionValue, TheElementASelectionStandsFor)
{
    load("<DIV><P>x<IMG src=a.gif></P></DIV>y");
    Node* paragraph = body().firstChild()->firstChild();
    Node* image = paragraph->lastChild();
    // A selected node is its own element, a caret in a paragraph's text gives the paragraph, and a
    // caret in text directly in the body gives null.
    EXPECT_EQ(selected_element(select_node(*image)), image);
    EXPECT_EQ(selected_element(Selection::caret(Position { paragraph->firstChild(), 0 })), paragraph);
    EXPECT_EQ(selected_element(Selection::caret(Position { body().lastChild(), 0 })), nullptr);
}

}  // namespace
}  // namespace platform::dhtml::editing
