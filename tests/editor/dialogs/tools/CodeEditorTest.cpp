/*
 * Checks the Advanced Code Editor (Form9). On opening, it loads the page source into Text1 and
 * swaps the generator meta tag for the page stamp when the source has no stamp. Every change to
 * Text1 rewrites the active element's inner HTML and copies it into the main window's code view,
 * Text4. The tests also cover the close box, which keeps changes, and resizing, which fits Text1
 * to the window.
 */
#include "ToolsFixture.h"
#include "editor/dialogs/Form9.h"
#include "editor/main-window/PageTexts.h"

namespace editor::testing {
namespace {

// The page's source with the stamp where the generator meta tag stood.
std::string stamped(std::string source)
{
    // If the source has no generator meta tag, find returns npos and std::string::replace throws
    // std::out_of_range, which fails the calling test.
    source.replace(source.find(k_generator_meta_tag), k_generator_meta_tag.size(), k_page_stamp);
    return source;
}

class CodeEditor : public ToolsTest { };

TEST_F(CodeEditor, OpensWithTheStampedSourceAndWritesItIntoTheActiveElement)
{
    const std::string source = view().DocumentHTML();
    Form9& editor = open<Form9>();

    EXPECT_EQ(editor.Caption(), "Advanced Code Editor");
    EXPECT_EQ(editor.Text1.Text(), stamped(source));
    // The caret starts at the top with nothing selected.
    EXPECT_EQ(editor.Text1.SelStart(), 0);
    EXPECT_EQ(editor.Text1.SelLength(), 0);
    // The last change wrote the stamped source into the body and the code view.
    EXPECT_EQ(main().Text4.Text(), view().DOM().activeElement()->innerHTML());
    EXPECT_NE(main().Text4.Text().find("<P>&nbsp;</P>"), std::string::npos) << main().Text4.Text();
    EXPECT_TRUE(view().IsDirty());
    // The main window stays disabled while the editor is open.
    EXPECT_FALSE(main().Enabled());
}

struct StampCase {
    std::string name;
    std::string body; // the page's body content
    bool gets_stamp; // the generator meta tag gives way to the stamp
};

std::ostream& operator<<(std::ostream& out, const StampCase& test)
{
    return out << test.name;
}

class CodeEditorStamp : public ToolsTest, public ::testing::WithParamInterface<StampCase> { };

TEST_P(CodeEditorStamp, PutsTheStampInOnlyWhenTheSourceLacksIt)
{
    view().set_DocumentHTML("<html><head><title>T</title></head><body>" + GetParam().body + "</body></html>");
    const std::string source = view().DocumentHTML();
    Form9& editor = open<Form9>();
    // The source comes back exactly as read when a stamp is already present anywhere, whether in
    // the body or in another letter case.
    EXPECT_EQ(editor.Text1.Text(), GetParam().gets_stamp ? stamped(source) : source);
}

INSTANTIATE_TEST_SUITE_P(Cases, CodeEditorStamp,
    ::testing::Values(StampCase { "NoStamp", "<p>x</p>", true },
        StampCase { "StampInTheBody", "<p>x</p>" + std::string(k_page_stamp), false },
        StampCase { "StampInOtherLetterCase",
            R"(<app.dev-"brenix" app.name-"html editor" app.ver-"5.0" app.id-"calyra2013bx">)", false }),
    [](const auto& info) { return info.param.name; });

// The searches start at the second character, so a stamp at the very start is
// not seen and a second one goes in.
TEST_F(CodeEditor, AStampAtTheVeryStartIsNotSeen)
{
    view().set_DocumentHTML(std::string(k_page_stamp) + "<html><head><title>T</title></head><body>x</body></html>");
    const std::string source = view().DocumentHTML();
    ASSERT_EQ(source.find(k_page_stamp), 0u);
    Form9& editor = open<Form9>();
    // The expected text swaps only the generator meta tag and leaves the stamp at offset 0 in
    // place, so the result holds two stamps.
    EXPECT_EQ(editor.Text1.Text(), stamped(source));
}

TEST_F(CodeEditor, EveryChangeRewritesTheActiveElementAndTheCodeView)
{
    Form9& editor = open<Form9>();
    input::type(editor.Text1, "<b>x</b>");
    EXPECT_EQ(main().Text4.Text(), view().DOM().activeElement()->innerHTML());
    EXPECT_NE(main().Text4.Text().find("<b>x</b>"), std::string::npos);

    // set_Text replaces the whole element content rather than appending to it, and Text4 then
    // equals it exactly.
    editor.Text1.set_Text("<p>Only this</p>");
    EXPECT_EQ(view().DOM().activeElement()->innerHTML(), "<p>Only this</p>");
    EXPECT_EQ(main().Text4.Text(), "<p>Only this</p>");
}

TEST_F(CodeEditor, WithAnotherActiveElementTheWholeSourceLandsInsideIt)
{
    view().set_DocumentHTML("<html><head></head><body><table><tr><td>cell</td></tr></table></body></html>");
    // With the cell as the active element, the cell is where the source is written, not the body.
    view().DOM().set_activeElement(&element("TD"));
    open<Form9>();
    // The cell now holds the page's table again, inside itself.
    EXPECT_EQ(element("TD").innerHTML(), "<table><tr><td>cell</td></tr></table>");
    EXPECT_EQ(main().Text4.Text(), element("TD").innerHTML());
}

TEST_F(CodeEditor, TheCloseBoxKeepsTheChangesAndEnablesTheMainWindow)
{
    Form9& editor = open<Form9>();
    editor.Text1.set_Text("<p>Kept</p>");
    ASSERT_TRUE(input::close(editor));
    EXPECT_FALSE(editor.loaded());
    EXPECT_TRUE(main().Enabled());
    // The close box does not roll back changes: what was typed stays in the active element.
    EXPECT_EQ(view().DOM().activeElement()->innerHTML(), "<p>Kept</p>");
}

TEST_F(CodeEditor, TheBoxFollowsTheWindowSizeAndNeverGoesNegative)
{
    Form9& editor = open<Form9>();
    // Text1 takes the window width minus 100 and the height minus 500, so 6000 by 4000 gives 5900
    // by 3500.
    input::place(editor, 0, 0, 6000, 4000);
    EXPECT_EQ(editor.Text1.Width(), 5900);
    EXPECT_EQ(editor.Text1.Height(), 3500);
    input::place(editor, 0, 0, 60, 300);
    // At 60 by 300 the differences are -40 and -200, and both clamp to 0.
    EXPECT_EQ(editor.Text1.Width(), 0);
    EXPECT_EQ(editor.Text1.Height(), 0);
}

} // namespace
} // namespace editor::testing
