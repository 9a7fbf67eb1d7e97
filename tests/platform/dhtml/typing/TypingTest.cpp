/*
 * Drives the typing commands against a page loaded into a DesignEngine and compares the body's
 * innerHTML with the expected markup. TypingFixture loads a body, clears the dirty flag, tells the
 * editor the document was replaced and zeroes a DisplayCounter observer. place() then sets a caret
 * by searching the visible text, so every test calls load before place. The TypingKeys suite runs
 * one KeyCase per test, named after the case. The TEST_F cases check undo grouping, dirtiness,
 * observer notifications, caret tracking, selection replacement and that the title refuses typing.
 */
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/DocumentObserver.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/typing/Typing.h"
#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace platform::dhtml::typing {
namespace {

using editing::Position;
using editing::Selection;

// Counts display_changed notifications so a test can check that one edit notifies observers
// exactly once; load and place reset count to zero.
class DisplayCounter final : public DocumentObserver {
public:
    void display_changed() override { ++count; }
    int count = 0;
};

// A page in an engine and its editor, with the caret placed by a marked text.
class TypingFixture : public ::testing::Test {
protected:
    TypingFixture() { m_engine.add_observer(m_counter); }
    // The destructor body runs before any member is destroyed, so the counter is removed while
    // both it and the engine still exist.
    ~TypingFixture() override { m_engine.remove_observer(m_counter); }

    void load(std::string_view body)
    {
        // Wrapping the fragment lets each case state only the body; an empty fragment gives an
        // empty body.
        m_engine.set_DocumentHTML("<HTML><BODY>" + std::string(body) + "</BODY></HTML>");
        // Clearing dirty, telling the editor and zeroing the counter after loading means later
        // checks see only what the keys did, not the load itself.
        m_engine.DOM().set_dirty(false);
        m_editor.document_replaced();
        m_counter.count = 0;
    }
    // "ab|c": the caret after "ab" of the visible text "abc"; "" leaves the
    // editor's own caret (the start of the body).
    void place(std::string_view marked)
    {
        std::size_t bar = marked.find('|');
        if (bar == std::string_view::npos)
            return;
        std::string text = std::string(marked.substr(0, bar)) + std::string(marked.substr(bar + 1));
        // The offset below is counted from where this selection starts, so the text before the bar
        // should lie in the same node as the selection's start.
        m_editor.select_text(text);
        Position start = m_editor.selection().start();
        // Example: "ab|c" has the bar at index 2, selects "abc", then moves the start forward by
        // the character count of "ab", 2, giving a caret after b. Counting characters rather than
        // bytes keeps the offset right when the text before the bar is multi-byte.
        start.offset += static_cast<std::uint32_t>(text::char_count(marked.substr(0, bar)));
        m_editor.set_selection(Selection::caret(start));
        // Zeroing again leaves only the notifications caused by the keys in the count.
        m_counter.count = 0;
    }
    // Every expectation compares against this serialized body markup.
    std::string body() { return m_engine.DOM().body()->innerHTML(); }

    DesignEngine m_engine;
    editing::Editor m_editor { m_engine };
    DisplayCounter m_counter;
};

// One table row: the body to load, the marker for place, the key actions to run and the body
// markup expected afterwards; name becomes the gtest test name, so it must be a unique identifier.
struct KeyCase {
    const char* name;
    const char* body;
    const char* caret;
    std::function<void(editing::Editor&)> keys;
    const char* expected;
};

// Found by gtest through argument lookup, so a failing case prints as its name instead of raw
// bytes, which would include the std::function.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Sends each byte as its own insert_text call, as separate key presses would; all callers here
// pass ASCII, so no multi-byte character gets split.
void type(editing::Editor& editor, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        insert_text(editor, text.substr(i, 1));
}

// The second Enter comes from an empty item, which the list cases expect to end or split the list;
// the x then shows where the caret landed.
void enter_twice_then_x(editing::Editor& editor)
{
    insert_paragraph(editor);
    insert_paragraph(editor);
    type(editor, "x");
}

// The expectations show which parts keep their source form: untouched elements keep their tag case
// and attributes, and a blank with nothing visible after it becomes &nbsp;.
const KeyCase k_cases[] = {
    { "TypesIntoText", "<P>abc</P>", "ab|c", [](auto& e) { type(e, "XY"); }, "<P>abXYc</P>" },
    { "FirstCharacterReplacesThePlaceholder", "<P>&nbsp;</P>", "", [](auto& e) { type(e, "Hi"); }, "<P>Hi</P>" },
    { "TrailingBlankIsKeptVisible", "<P>ab</P>", "ab|", [](auto& e) { type(e, " "); }, "<P>ab&nbsp;</P>" },
    { "BlankBecomesPlainOnceFollowed", "<P>ab</P>", "ab|", [](auto& e) { type(e, " c"); }, "<P>ab c</P>" },
    { "SecondBlankIsNoBreak", "<P>a b</P>", "a| b", [](auto& e) { type(e, " "); }, "<P>a&nbsp; b</P>" },
    { "MarkupCharactersAreEscaped", "<P>x</P>", "x|", [](auto& e) { type(e, "<&>"); }, "<P>x&lt;&amp;></P>" },
    { "ReferencesKeepTheirSourceForm", "<P>caf&eacute; &mdash; x</P>", "caf\xC3\xA9| \xE2\x80\x94 x",
        [](auto& e) { type(e, "s"); }, "<P>caf&eacute;s &mdash; x</P>" },
    { "BackspaceKeepsTheOtherReferences", "<P>&copy;a&reg;</P>", "\xC2\xA9" "a|\xC2\xAE", delete_backward,
        "<P>&copy;&reg;</P>" },
    { "BackspaceRemovesTheCharacterBefore", "<P>abc</P>", "ab|c", delete_backward, "<P>ac</P>" },
    { "BackspaceReachesIntoTheTextBefore", "<P>ab<B>cd</B></P>", "|cd", delete_backward, "<P>a<B>cd</B></P>" },
    { "BackspaceRemovesALineBreak", "<P>ab<BR>cd</P>", "|cd", delete_backward, "<P>abcd</P>" },
    { "BackspaceJoinsParagraphs", "<P>ab</P>\n<P>cd</P>", "|cd", delete_backward, "<P>abcd</P>\n" },
    { "BackspaceAtTheStartOfTheBodyDoesNothing", "<P>ab</P>", "|ab", delete_backward, "<P>ab</P>" },
    { "BackspaceJoinsListItems", "<UL><LI>a<LI>b</UL>", "|b", delete_backward, "<UL><LI>ab</UL>" },
    { "DeleteRemovesTheCharacterAfter", "<P>abc</P>", "a|bc", delete_forward, "<P>ac</P>" },
    { "DeleteJoinsTheNextParagraph", "<P>ab</P><P>cd</P>", "ab|", delete_forward, "<P>abcd</P>" },
    { "DeleteAtTheEndOfTheBodyDoesNothing", "<P>ab</P>", "ab|", delete_forward, "<P>ab</P>" },
    { "EnterSplitsAParagraph", "<P>abcd</P>", "ab|cd", insert_paragraph, "<P>ab</P><P>cd</P>" },
    { "EnterSplitsInlineElementsToo", "<P align=center>a<B>bc</B></P>", "b|c", insert_paragraph,
        "<P align=center>a<B>b</B></P><P align=center><B>c</B></P>" },
    { "EnterAtTheEndOpensAnEmptyParagraph", "<P>ab</P>", "ab|", insert_paragraph, "<P>ab</P><P>&nbsp;</P>" },
    { "EnterAfterAHeadingOpensAParagraph", "<H1>T</H1>", "T|", insert_paragraph, "<H1>T</H1><P>&nbsp;</P>" },
    { "EnterInAListItemMakesAnItem", "<UL><LI>ab</LI></UL>", "a|b", insert_paragraph, "<UL><LI>a</LI><LI>b</LI></UL>" },
    { "EnterInBodyTextMakesParagraphs", "ab", "a|b", insert_paragraph, "<P>a</P><P>b</P>" },
    { "ShiftEnterPutsALineBreak", "<P>ab</P>", "a|b", insert_line_break, "<P>a<BR>b</P>" },
    { "EnterTwiceAtTheEndOfAListEndsIt", "<UL><LI>a</LI></UL>", "a|", enter_twice_then_x,
        "<UL><LI>a</LI></UL><P>x</P>" },
    { "EnterInAnEmptyItemSplitsTheList", "<OL type=a><LI>a</LI><LI>b</LI></OL>", "a|", enter_twice_then_x,
        "<OL type=a><LI>a</LI></OL><P>x</P><OL type=a><LI>b</LI></OL>" },
    { "EnterInAnEmptyItemOfAListInAnItemMakesAnOuterItem", "<UL><LI>a<UL><LI>b</LI><LI>c</LI></UL></LI></UL>", "b|",
        enter_twice_then_x, "<UL><LI>a<UL><LI>b</LI></UL></LI><LI>x<UL><LI>c</LI></UL></LI></UL>" },
    { "BoldAtTheCaretFormatsWhatIsTypedNext", "<P>ab</P>", "ab|",
        [](auto& e) {
            // BOLD at a collapsed caret changes no markup by itself; the characters typed next
            // arrive inside a new B.
            e.exec_command(design_command::BOLD);
            type(e, "cd");
        },
        "<P>ab<B>cd</B></P>" },
    { "FormattingAtTheCaretOfAnEmptyParagraph", "<P>&nbsp;</P>", "",
        [](auto& e) {
            // Formats set at the caret stack: ITALIC, applied first, ends up innermost, inside
            // UNDERLINE.
            e.exec_command(design_command::ITALIC);
            e.exec_command(design_command::UNDERLINE);
            type(e, "Hi");
        },
        "<P><U><I>Hi</I></U></P>" },
    { "FontAndColourAtTheCaretMakeOneFont", "<P>ab</P>", "ab|",
        [](auto& e) {
            // Three font commands at the caret merge into a single FONT element, with the colour
            // written in lower case.
            e.exec_command(design_command::SETFORECOLOR, "#FF0000");
            e.exec_command(design_command::SETFONTNAME, "Arial");
            e.exec_command(design_command::SETFONTSIZE, "5");
            type(e, "c");
        },
        "<P>ab<FONT color=#ff0000 face=Arial size=5>c</FONT></P>" },
    { "ALaterValueAtTheCaretReplacesTheEarlier", "<P>ab</P>", "ab|",
        [](auto& e) {
            // The second size replaces the first rather than nesting another FONT.
            e.exec_command(design_command::SETFONTSIZE, "5");
            e.exec_command(design_command::SETFONTSIZE, "2");
            type(e, "c");
        },
        "<P>ab<FONT size=2>c</FONT></P>" },
    { "BoldTwiceAtTheCaretIsTakenBack", "<P>ab</P>", "ab|",
        [](auto& e) {
            // A repeated BOLD toggles the pending format off, so c is typed plain.
            e.exec_command(design_command::BOLD);
            e.exec_command(design_command::BOLD);
            type(e, "c");
        },
        "<P>abc</P>" },
    { "BoldAtTheCaretInBoldEndsIt", "<P><B>ab</B></P>", "ab|",
        [](auto& e) {
            // Inside existing bold, BOLD at the caret ends the B, so c lands after it.
            e.exec_command(design_command::BOLD);
            type(e, "c");
        },
        "<P><B>ab</B>c</P>" },
    { "AMovedCaretDropsWhatWaitsForTyping", "<P>ab</P>", "ab|",
        [](auto& e) {
            e.exec_command(design_command::BOLD);
            // Moving the selection drops the pending bold; the selected a is then replaced by a
            // plain c, giving cb.
            e.select_text("a");
            type(e, "c");
        },
        "<P>cb</P>" },
};

// Combines the fixture with a parameter, so each KeyCase runs on a fresh engine and editor.
class TypingKeys : public TypingFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TypingKeys, ChangeThePageAtTheCaret)
{
    const KeyCase& c = GetParam();
    // The order matters: load resets the editor and counter, and place needs the loaded text
    // before the keys can run.
    load(c.body);
    place(c.caret);
    c.keys(m_editor);
    EXPECT_EQ(body(), c.expected);
}

// Names each instance by KeyCase::name, so a failure reports the case rather than an index.
INSTANTIATE_TEST_SUITE_P(Cases, TypingKeys, ::testing::ValuesIn(k_cases),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

using Typing = TypingFixture;

TEST_F(Typing, TypingOnIsOneUndoStepThatRestoresTheCaret)
{
    load("<P>abc</P>");
    place("abc|");
    insert_text(m_editor, "d");
    // Two separate insert_text calls coalesce into one undo step, so a single undo removes both
    // letters.
    insert_text(m_editor, "e");
    EXPECT_EQ(body(), "<P>abcde</P>");
    m_editor.undo();
    EXPECT_EQ(body(), "<P>abc</P>");
    Selection caret = m_editor.selection();
    EXPECT_TRUE(caret.collapsed());
    // The caret comes back collapsed at offset 3, after abc, where the run of typing began.
    EXPECT_EQ(caret.focus().offset, 3u);
    m_editor.redo();
    EXPECT_EQ(body(), "<P>abcde</P>");
}

// What ends a run of typing: the caret moved, another key or command, an undo.
TEST_F(Typing, TypingStartsANewUndoStepAfterAnythingElse)
{
    // Each step runs between two keystrokes; if it ends the typing run, undo removes only e and
    // leaves the body as it was right after the step.
    const std::function<void()> between[] = {
        [this] { place("a|bcd"); },
        [this] { insert_line_break(m_editor); },
        [this] { m_editor.exec_command(design_command::JUSTIFYCENTER); },
        [this] {
            // Undo then redo returns to the same body, yet it must still break the run.
            m_editor.undo();
            m_editor.redo();
        },
    };
    // Each iteration reloads the page and caret, so every step starts from abc with the caret at
    // the end.
    for (const auto& step : between) {
        load("<P>abc</P>");
        place("abc|");
        insert_text(m_editor, "d");
        step();
        // Captured after the step, so the check accepts whatever the step itself produced, such as
        // a line break or centred alignment.
        std::string stepped = body();
        insert_text(m_editor, "e");
        m_editor.undo();
        EXPECT_EQ(body(), stepped);
    }
}

TEST_F(Typing, AKeyMarksTheDocumentDirtyAndTellsTheObserversOnce)
{
    load("<P>abc</P>");
    place("a|bc");
    insert_text(m_editor, "x");
    EXPECT_TRUE(m_engine.IsDirty());
    // place zeroed the counter, so 1 and then 2 mean each edit notified exactly once.
    EXPECT_EQ(m_counter.count, 1);
    delete_backward(m_editor);
    EXPECT_EQ(m_counter.count, 2);
}

TEST_F(Typing, TheCaretFollowsTheEdits)
{
    load("<P>abcd</P>");
    place("ab|cd");
    insert_paragraph(m_editor);
    insert_text(m_editor, "X");
    EXPECT_EQ(body(), "<P>ab</P><P>Xcd</P>");
    // The first Backspace removes X and the second joins the paragraphs; the caret must stay at
    // the join for Y to land between ab and cd.
    delete_backward(m_editor);
    delete_backward(m_editor);
    EXPECT_EQ(body(), "<P>abcd</P>");
    insert_text(m_editor, "Y");
    EXPECT_EQ(body(), "<P>abYcd</P>");
}

// Enter then Backspace gives the page back exactly, wherever the caret stood.
TEST_F(Typing, EnterThenBackspaceGivesThePageBack)
{
    // Carets at the end, middle and start; the class attribute and lowercase tags check that the
    // split paragraph is merged back in its source form.
    for (const char* caret : { "abcd|", "ab|cd", "|abcd" }) {
        load("<p class=x>abcd</p><p>next</p>");
        std::string before = body();
        place(caret);
        insert_paragraph(m_editor);
        delete_backward(m_editor);
        EXPECT_EQ(body(), before) << caret;
    }
}

TEST_F(Typing, TypingReplacesTheSelection)
{
    load("<P>one two three</P>");
    m_editor.select_text("two");
    // Typing with a non-collapsed selection removes the selection before inserting.
    insert_text(m_editor, "2");
    EXPECT_EQ(body(), "<P>one 2 three</P>");
    m_editor.select_text("one 2");
    // Forward delete with a selection removes only the selection, not the character after it, so
    // the leading blank stays.
    delete_forward(m_editor);
    EXPECT_EQ(body(), "<P> three</P>");
}

TEST_F(Typing, ReplacingASelectionOverParagraphsJoinsWhatIsLeft)
{
    load("<P>one two</P><P>three four</P><P>five</P>");
    m_editor.select_text("two");
    Position start = m_editor.selection().start();
    m_editor.select_text("thr");
    // The selection runs from the start of two in the first paragraph to the end of thr in the
    // second; replacing it joins what remains into one 2ee four.
    m_editor.set_selection(Selection(start, m_editor.selection().end()));
    insert_text(m_editor, "2");
    EXPECT_EQ(body(), "<P>one 2ee four</P><P>five</P>");
    // The removal, the join and the insert all undo together as one step.
    m_editor.undo();
    EXPECT_EQ(body(), "<P>one two</P><P>three four</P><P>five</P>");
}

TEST_F(Typing, UnchangedPartsOfThePageKeepTheirSource)
{
    // The single-quoted attribute, lowercase tags, newline and table must all survive an edit to
    // another part of the page.
    load("<p class='a'>one</p>\n<table border=1><tr><td>x</td></tr></table>");
    place("on|e");
    insert_text(m_editor, "N");
    EXPECT_EQ(body(), "<p class='a'>onNe</p>\n<table border=1><tr><td>x</td></tr></table>");
}

TEST_F(Typing, TypingIntoANewDocumentGoesIntoItsParagraph)
{
    m_engine.NewDocument();
    // As in load, the editor is told of the new document before any key is sent.
    m_editor.document_replaced();
    type(m_editor, "Hello");
    EXPECT_EQ(body(), "<P>Hello</P>");
    insert_paragraph(m_editor);
    type(m_editor, "World");
    EXPECT_EQ(body(), "<P>Hello</P><P>World</P>");
}

TEST_F(Typing, TheTitleTakesNoTyping)
{
    m_engine.set_DocumentHTML("<HTML><HEAD><TITLE>Old</TITLE></HEAD><BODY><P>x</P></BODY></HTML>");
    m_editor.document_replaced();
    // The text node of TITLE, reached through head and then TITLE; offset 3 is after Old.
    Node* title = m_engine.DOM().head()->firstChild()->firstChild();
    m_editor.set_selection(Selection::caret(Position { title, 3 }));
    // insert_text throws Error for a caret inside the head, and the title stays unchanged.
    EXPECT_THROW(insert_text(m_editor, "!"), Error);
    EXPECT_EQ(m_engine.DOM().title(), "Old");
}

TEST_F(Typing, EnterInTheOnlyItemOfAListEndsItAsOneUndoStep)
{
    load("<P>t</P><UL><LI>&nbsp;</LI></UL>");
    // The placeholder text of the LI: the body's last child is the UL, then the LI, then its text.
    Node* placeholder = m_engine.DOM().body()->lastChild()->firstChild()->firstChild();
    m_editor.set_selection(Selection::caret(Position { placeholder, 0 }));
    // Enter in the list's only, empty item removes the list and leaves an empty paragraph; one
    // undo restores the list.
    insert_paragraph(m_editor);
    EXPECT_EQ(body(), "<P>t</P><P>&nbsp;</P>");
    m_editor.undo();
    EXPECT_EQ(body(), "<P>t</P><UL><LI>&nbsp;</LI></UL>");
}

TEST_F(Typing, EnterInAnEmptyBodyMakesParagraphs)
{
    load("");
    // With an empty body and the editor's own caret, Enter yields two placeholder paragraphs: the
    // one the caret was in and the new one.
    insert_paragraph(m_editor);
    EXPECT_EQ(body(), "<P>&nbsp;</P><P>&nbsp;</P>");
}

}  // namespace
}  // namespace platform::dhtml::typing
