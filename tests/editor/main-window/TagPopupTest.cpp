#include "EditorFixture.h"
#include "editor/main-window/Form11.h"
#include "editor/main-window/Form5.h"
#include "platform/forms/UserInput.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::form;
using platform::forms::parse_key;

class TagPopup : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        input::focus(main().Text4);
        main().Text4.set_Text("<p>x</p>");
        // 8 is the text's length, so anything typed goes at its end.
        main().Text4.set_SelStart(8);
    }
    TextBox& code() { return main().Text4; }
};

TEST_F(TagPopup, LessThanOpensTheOpeningTagPopupOverTheCodeView)
{
    // Typing < or > in the code view opens a list window of opening or of closing tags, placed
    // from the main window's left and the code view's top. Each test starts with the code view
    // focused, holding "<p>x</p>" with the caret at its end. It types into the code view, then
    // chooses from the list by Enter or double-click, or closes the list with another key, a typed
    // letter or a loss of activation, and reads back the code view's text and caret.
    input::type(code(), "<");
    Form5& popup = form<Form5>();
    ASSERT_TRUE(popup.loaded());
    EXPECT_EQ(code().Text(), "<p>x</p><");
    EXPECT_EQ(popup.Left(), main().Left() + 400);
    EXPECT_EQ(popup.Top(), main().Text4.Top() - 300);
    EXPECT_EQ(popup.List1.ListCount(), 74);
    EXPECT_EQ(popup.List1.ListIndex(), -1);
    // The main window stays enabled while the popup is open.
    EXPECT_TRUE(main().Enabled());
}

TEST_F(TagPopup, OpensAtTheCodeViewsTopInsideTheWindowWhereverTheWindowStands)
{
    main().set_Top(6000);
    input::type(code(), ">");
    // Only the code view's top less 300 is expected, even with the window moved down to 6000, so
    // the window's own top plays no part.
    EXPECT_EQ(form<Form11>().Top(), main().Text4.Top() - 300);
    EXPECT_EQ(form<Form11>().Left(), main().Left() + 400);
}

TEST_F(TagPopup, ChoosingAnOpeningTagLeavesItsNameForTheUserToClose)
{
    input::type(code(), "<");
    input::choose(form<Form5>().List1, "<table>");
    input::key(form<Form5>().List1, *parse_key("Enter"));
    EXPECT_FALSE(form<Form5>().loaded());
    // The chosen "<table>" goes in without its "<" (already typed) and without its ">", and the
    // caret lands at 14, which is 8 plus the length of "<table".
    EXPECT_EQ(code().Text(), "<p>x</p><table");
    EXPECT_EQ(code().SelStart(), 14);
    EXPECT_EQ(main().isfoc, 1);
}

TEST_F(TagPopup, DoubleClickChoosesAsWell)
{
    input::type(code(), "<");
    input::choose(form<Form5>().List1, "<b>");
    input::double_click(form<Form5>().List1);
    EXPECT_FALSE(form<Form5>().loaded());
    EXPECT_EQ(code().Text(), "<p>x</p><b");
}

TEST_F(TagPopup, ClosingTagAtTheEndPutsTheCaretBeforeIt)
{
    input::type(code(), ">");
    input::choose(form<Form11>().List1, "</table>");
    input::key(form<Form11>().List1, *parse_key("Enter"));
    EXPECT_EQ(code().Text(), "<p>x</p>></table>");
    // At the end, the whole "</table>" goes after the typed ">", and the caret is at 9, just past
    // the ">" and before the tag.
    EXPECT_EQ(code().SelStart(), 9);
}

TEST_F(TagPopup, ClosingTagInTheMiddlePutsTheCaretAtLengthLessTheTag)
{
    code().set_SelStart(3);
    input::type(code(), ">");
    input::choose(form<Form11>().List1, "</p>");
    input::key(form<Form11>().List1, *parse_key("Enter"));
    EXPECT_EQ(code().Text(), "<p>></p>x</p>");
    // The text is now 13 long, and the caret is set to 13 - 4, measured from the end of the text,
    // which puts it after the x.
    EXPECT_EQ(code().SelStart(), 13 - 4);
}

struct KeyCase {
    std::string key;
    std::string text; // the code view afterwards
};

std::ostream& operator<<(std::ostream& out, const KeyCase& test)
{
    return out << test.key;
}

class TagPopupKey : public TagPopup, public ::testing::WithParamInterface<KeyCase> { };

TEST_P(TagPopupKey, AnyOtherKeyClosesThePopup)
{
    input::type(code(), "<");
    input::key(form<Form5>().List1, *parse_key(GetParam().key));
    EXPECT_FALSE(form<Form5>().loaded());
    EXPECT_EQ(code().Text(), GetParam().text);
}

// Escape leaves the typed <, Backspace removes it, and D closes the popup and types d into the
// code view.
INSTANTIATE_TEST_SUITE_P(Cases, TagPopupKey,
    ::testing::Values(
        KeyCase { "Escape", "<p>x</p><" }, KeyCase { "Backspace", "<p>x</p>" }, KeyCase { "D", "<p>x</p><d" }));

TEST_F(TagPopup, TheClosingTagListHasNoHrOrImgButInputAndMeta)
{
    input::type(code(), ">");
    ListBox& list = form<Form11>().List1;
    EXPECT_EQ(list.ListCount(), 72);
    std::vector<std::string> items;
    for (int index = 0; index < list.ListCount(); ++index)
        items.push_back(list.List(index));
    // The void tags hr and img have no closing entry, while input and meta each have exactly one.
    EXPECT_EQ(std::count(items.begin(), items.end(), "</hr>"), 0);
    EXPECT_EQ(std::count(items.begin(), items.end(), "</img>"), 0);
    EXPECT_EQ(std::count(items.begin(), items.end(), "</input>"), 1);
    EXPECT_EQ(std::count(items.begin(), items.end(), "</meta>"), 1);
}

TEST_F(TagPopup, ALetterTypedWhileThePopupIsOpenClosesItAndLandsInTheCodeView)
{
    input::type(code(), ">a");
    EXPECT_FALSE(form<Form11>().loaded());
    EXPECT_EQ(code().Text(), "<p>x</p>>a");
}

TEST_F(TagPopup, AKeyInTheCodeViewClosesAnOpenClosingTagPopup)
{
    input::type(code(), ">");
    ASSERT_TRUE(form<Form11>().loaded());
    input::type(code(), "b");
    EXPECT_FALSE(form<Form11>().loaded());
    EXPECT_EQ(code().Text(), "<p>x</p>>b");
}

TEST_F(TagPopup, ChoosingAClosingTagWithNothingSelectedPutsTheCaretAtTheEnd)
{
    code().set_SelStart(3);
    // The space closes the popup with nothing chosen and is not inserted; the caret ends at 9, the
    // end of the text.
    input::type(code(), "> ");
    EXPECT_FALSE(form<Form11>().loaded());
    EXPECT_EQ(code().Text(), "<p>>x</p>");
    EXPECT_EQ(code().SelStart(), 9);
}

TEST_F(TagPopup, LosingActivationClosesThePopup)
{
    input::type(code(), "<");
    input::focus(main());
    EXPECT_FALSE(form<Form5>().loaded());
}

TEST_F(TagPopup, TheTooltipDescribesTheSelectedItem)
{
    input::type(code(), "<");
    ListBox& list = form<Form5>().List1;
    input::mouse_move(list, 0);
    // Before any choice the tooltip is empty; after one, it names the tag both without and with
    // its brackets.
    EXPECT_EQ(list.ToolTipText(), "");
    input::choose(list, "<div>");
    input::mouse_move(list, 0);
    EXPECT_EQ(list.ToolTipText(), "Tag Name : div Tag : <div>");
}

} // namespace
} // namespace editor::testing
