// What the mouse does to the page: selected content dragged to a place, and
// elements moved and sized by their handles; each one undo step.
#include "tests/platform/dhtml/editing/EditingFixture.h"

#include "platform/dhtml/Document.h"
#include "platform/error/Error.h"

#include <ostream>

namespace platform::dhtml::editing {
namespace {

namespace dc = design_command;

// One drag of selected text onto a place, checked against the page and the selection that result,
// and against a single undo that gives the page back.
struct DragCase {
    const char* name;
    const char* before;
    const char* content;  // a visible text, selected and dragged
    const char* place;    // a visible text the drop falls just before; "" the end of the body
    bool copy;
    const char* after;
    // An empty string skips the selection check.
    const char* selected;  // the selection afterwards, as HTML
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

// For example, MovesBackward selects " three" and drops it before "one", giving "<P> threeone
// two</P>" with " three" still selected.
const DragCase k_drags[] = {
    { "MovesForward", "<P>one two three</P>", "one ", "three", false, "<P>two one three</P>", "one " },
    { "MovesBackward", "<P>one two three</P>", " three", "one", false, "<P> threeone two</P>", " three" },
    { "MovesWithItsFormatting", "<P>a<B>bc</B>d</P><P>end</P>", "cd", "end", false, "<P>a<B>b</B></P><P><B>c</B>dend</P>",
        "<B>c</B>d" },
    // Paragraphs dropped into a paragraph go after it, as a paste puts them.
    { "MovesOutOfTwoParagraphsAndJoinsWhatIsLeft", "<P>one</P><P>two</P><P>x</P>", "netw", "x", false,
        "<P>oo</P><P>x</P><P>ne</P><P>tw</P>", "<P>ne</P><P>tw</P>" },
    { "CopiesAndLeavesTheContent", "<P>one two</P>", "one", "two", true, "<P>one onetwo</P>", "one" },
    { "GoesToTheEndOfThePage", "<P>one two</P>", "one ", "", false, "<P>two</P>one ", "one " },
};

class DraggedContent : public EditingFixture, public ::testing::TestWithParam<DragCase> {};

TEST_P(DraggedContent, GoesWhereItIsDroppedInOneUndoStep)
{
    const DragCase& c = GetParam();
    load(c.before);
    // The default place is the body at its full length, after its last child; a nonempty place
    // replaces it.
    Position place { m_engine.DOM().body(), node_length(*m_engine.DOM().body()) };
    if (*c.place) {
        // The place is taken first, because selecting the content afterwards replaces the editor's
        // selection.
        select(c.place, true);
        place = m_editor.selection().start();
    }
    select(c.content);
    m_editor.move_selection(place, c.copy);
    EXPECT_EQ(page(), c.after);
    if (*c.selected) {
        EXPECT_EQ(selected(), c.selected);
    }
    // Exactly one display change for the whole move, and the single undo below restoring the page
    // shows the move was one step.
    EXPECT_EQ(m_counter.count, 1);
    run(dc::UNDO);
    EXPECT_EQ(page(), c.before);
}

INSTANTIATE_TEST_SUITE_P(Drags, DraggedContent, ::testing::ValuesIn(k_drags),
    [](const auto& info) { return std::string(info.param.name); });

class Gestures : public EditingFixture, public ::testing::Test {};

TEST_F(Gestures, ContentDroppedOntoItselfStays)
{
    load("<P>one two three</P>");
    select("two", true);
    Position inside = m_editor.selection().start();
    // One character into "two", between its first and second letters, so the drop falls inside the
    // content being dragged.
    inside.offset += 1;
    select("two");
    // The refused drop throws Error and leaves both the page and the display count as they were.
    EXPECT_THROW(m_editor.move_selection(inside, false), Error);
    EXPECT_EQ(page(), "<P>one two three</P>");
    EXPECT_EQ(m_counter.count, 0);
}

struct ShapeCase {
    const char* name;
    const char* before;
    // Given as left, top, width and height; an empty value leaves that side unwritten, as case two
    // shows with no TOP.
    ElementBox box;
    const char* after;
};

void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

// A positioned element takes its place and size in its style; a picture keeps width and height
// attributes unless its style already sizes it; a table takes only a width attribute.
const ShapeCase k_shapes[] = {
    { "APositionedElementMoves", "<DIV style=\"position:absolute; left:5px\">box</DIV>", { 40, 60, {}, {} },
        "<DIV style=\"POSITION: absolute; LEFT: 40px; TOP: 60px\">box</DIV>" },
    { "APositionedElementSizesInItsStyle", "<DIV style=\"position:absolute\">box</DIV>", { 2, {}, 120, 30 },
        "<DIV style=\"POSITION: absolute; LEFT: 2px; WIDTH: 120px; HEIGHT: 30px\">box</DIV>" },
    { "APictureSizesInItsWidthAndHeight", "<P><IMG src=a.gif width=10></P>", { {}, {}, 64, 48 },
        "<P><IMG src=\"a.gif\" width=64 height=48></P>" },
    { "APictureSizedByItsStyleStaysSoSized", "<P><IMG src=a.gif style=\"width:10px\"></P>", { {}, {}, 64, {} },
        "<P><IMG src=\"a.gif\" style=\"WIDTH: 64px\"></P>" },
    { "ATableSizesInItsWidth", "<TABLE><TR><TD>x</TD></TR></TABLE>", { {}, {}, 300, {} },
        "<TABLE width=300><TR><TD>x</TD></TR></TABLE>" },
};

class ShapedElement : public EditingFixture, public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapedElement, TakesItsNewPlaceAndSizeInOneUndoStep)
{
    const ShapeCase& c = GetParam();
    load(c.before);
    Element& element = static_cast<Element&>(*m_engine.DOM().body()->firstChild());
    // When the body starts with a paragraph, the shaped element is the paragraph's first child
    // (the picture); otherwise it is the body's first child itself.
    Element& shaped = element.tag() == Tag::p ? static_cast<Element&>(*element.firstChild()) : element;
    // The tag name is saved before reshaping so it can be compared with whatever the editor
    // selects afterwards.
    std::string tag = shaped.tagName();
    m_editor.reshape_element(shaped, c.box);
    EXPECT_EQ(page(), c.after);
    EXPECT_EQ(m_counter.count, 1);
    ASSERT_NE(m_editor.selected_element(), nullptr);
    EXPECT_EQ(m_editor.selected_element()->tagName(), tag);
    run(dc::UNDO);
    EXPECT_EQ(page(), c.before);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapedElement, ::testing::ValuesIn(k_shapes),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gestures, ALockedElementNeitherMovesNorSizes)
{
    // The Design_Time_Lock attribute makes both a move and a resize throw Error, and the page
    // stays byte for byte as loaded.
    const char* locked = "<DIV style=\"position:absolute\" Design_Time_Lock=true>box</DIV>";
    load(locked);
    Element& element = static_cast<Element&>(*m_engine.DOM().body()->firstChild());
    EXPECT_THROW(m_editor.reshape_element(element, { 10, 10, {}, {} }), Error);
    EXPECT_THROW(m_editor.reshape_element(element, { {}, {}, 50, 50 }), Error);
    EXPECT_EQ(page(), locked);
}

}  // namespace
}  // namespace platform::dhtml::editing
