/*
 * Tests how the code view Text4 and the design view DHTMLEdit1 stay in step, on a page written to
 * its native path before start. The isfoc field records which view leads. It is 1 once Text4 has
 * the focus: typing then pushes each key into the active element's innerHTML, and page changes do
 * not rewrite Text4. It is 0 once the design view has the focus, and page changes then refresh
 * Text4. Explicit refreshes (F5, a drop) rewrite Text4 whichever view leads.
 */
#include "EditorFixture.h"
#include "editor/main-window/Form11.h"
#include "editor/main-window/Form5.h"
#include "platform/forms/UserInput.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;

// The body holds two paragraphs, so the active element's innerHTML, and Text4 after loading, start
// as "<p>One</p><p>Two</p>".
constexpr std::string_view k_page = "<html><head><title>T</title></head><body><p>One</p><p>Two</p></body></html>";

class CodeView : public EditorTest {
protected:
    void SetUp() override
    {
        write_native(native("C:\\site\\index.html"), k_page);
        start("C:\\site\\index.html");
    }
    // Precondition: the loaded document has an active element, which this dereferences.
    platform::dhtml::Element& active() { return *main().DHTMLEdit1.DOM().activeElement(); }
};

TEST_F(CodeView, TypingIntoTheCodeViewPushesEveryKeyAndNeverRewritesIt)
{
    TextBox& code = main().Text4;
    input::focus(code);
    // The caret goes to the end so that the typed text lands after the existing markup.
    code.set_SelStart(static_cast<int>(code.Text().size()));
    int changes = 0;
    code.Change = [&] { ++changes; };
    // "Three &amp; four" is 16 characters: five for Three, a space, five for &amp;, a space and
    // four for four. One Change per key gives exactly 16.
    input::type(code, "Three &amp; four");
    EXPECT_EQ(main().isfoc, 1);
    // Only the typed characters changed the code view: no refresh rewrote it.
    EXPECT_EQ(changes, 16);
    EXPECT_EQ(code.Text(), "<p>One</p><p>Two</p>Three &amp; four");
    EXPECT_EQ(code.SelStart(), static_cast<int>(code.Text().size()));
    // The entity stays as typed, because the page markup equals the box text.
    EXPECT_EQ(active().innerHTML(), code.Text());
    EXPECT_TRUE(main().DHTMLEdit1.IsDirty());
}

TEST_F(CodeView, TheDesignViewLeadsAgainOnceItHasTheFocus)
{
    input::focus(main().Text4);
    // The code view leads here, so this page change must not reach Text4.
    active().set_innerHTML("<p>Changed</p>");
    EXPECT_EQ(main().Text4.Text(), "<p>One</p><p>Two</p>");
    // Focusing the design view sets isfoc to 0, and from then on each page change refreshes Text4.
    input::focus(main().DHTMLEdit1);
    EXPECT_EQ(main().isfoc, 0);
    active().set_innerHTML("<p>Again</p>");
    EXPECT_EQ(main().Text4.Text(), "<p>Again</p>");
}

TEST_F(CodeView, ClickInTheCodeViewPassesTheFocusThroughSetfoc)
{
    input::focus(main().DHTMLEdit1);
    input::click(main().Text4);
    EXPECT_EQ(main().isfoc, 1);
    EXPECT_TRUE(main().Text4.has_focus());
}

TEST_F(CodeView, DoubleClickSwitchesBold)
{
    // Each double-click toggles Bold, so two of them return it to off.
    input::double_click(main().Text4);
    EXPECT_TRUE(main().Text4.Font().Bold);
    input::double_click(main().Text4);
    EXPECT_FALSE(main().Text4.Font().Bold);
}

TEST_F(CodeView, AppendHtmlPutsTheFragmentAfterThePage)
{
    main().append_html("<p>End</p>");
    EXPECT_NE(active().innerHTML().find("<p>End</p>"), std::string::npos);
    // Comparing the positions shows that the fragment lands after the last existing paragraph and
    // not before it.
    EXPECT_LT(active().innerHTML().find("Two"), active().innerHTML().find("End"));
}

TEST_F(CodeView, ClickInTheDesignViewSetsBoxesAndTooltip)
{
    input::click(main().DHTMLEdit1);
    // The tooltip shows the tag name and then "ID : ". It ends there because the body has no id.
    EXPECT_EQ(main().DHTMLEdit1.ToolTipText(), "BODY ID : ");
    // A reading command that fails leaves each box as it was.
    EXPECT_EQ(main().Combo3.Text(), "Times New Roman");
    EXPECT_EQ(main().Combo4.Text(), "Size 3");
    EXPECT_EQ(main().Text5.Text(), "#000000");
}

TEST_F(CodeView, RightClickInTheDesignViewPopsUpTheEditMenu)
{
    input::mouse_down(main().DHTMLEdit1, platform::forms::mouse_button::right);
    EXPECT_EQ(app().open_popup(), &main().menu_item("dg"));
}

TEST_F(CodeView, ShowHideTagsFlipsTheTagDisplay)
{
    input::focus(main().Text4);
    // F3 pressed in the code view turns the tag display on and hands the lead to the design view
    // (isfoc 0). Command27 flips the display back.
    input::key(main().Text4, *platform::forms::parse_key("F3"));
    EXPECT_TRUE(main().DHTMLEdit1.ShowDetails());
    EXPECT_EQ(main().isfoc, 0);
    input::click(main().button("Command27"));
    EXPECT_FALSE(main().DHTMLEdit1.ShowDetails());
}

TEST_F(CodeView, RefreshCodeRewritesTheCodeViewFromThePage)
{
    input::focus(main().Text4);
    active().set_innerHTML("<p>New</p>");
    // Unlike a plain page change while the code view leads, F5 rewrites Text4 from the page.
    input::key(main().Text4, *platform::forms::parse_key("F5"));
    EXPECT_EQ(main().Text4.Text(), "<p>New</p>");
}

TEST_F(CodeView, AControlDroppedOnTheDesignViewRefreshesTheCodeViewWhateverLeads)
{
    input::focus(main().Text4);
    main().Text4.set_Text("typed");
    // The drop is accepted and replaces the typed text, yet isfoc stays 1, so the refresh does not
    // depend on which view leads.
    EXPECT_TRUE(input::drop(main().DHTMLEdit1));
    EXPECT_EQ(main().Text4.Text(), "<p>One</p><p>Two</p>");
    EXPECT_EQ(main().isfoc, 1);
}

} // namespace
} // namespace editor::testing
