/*
 * Tests the Form7 dialog over a page whose only div carries an inline style and is the active
 * element. The dialog shows that element's cssText in Text1. Command1 writes the box back as the
 * style and leaves the dialog loaded with the main window still disabled. Command3 empties the
 * box. Command2 unloads the dialog and re-enables the main window, while a close by the user is
 * refused.
 */
#include "ToolsFixture.h"
#include "editor/dialogs/Form7.h"
#include "platform/dhtml/ElementStyle.h"

namespace editor::testing {
namespace {

class StyleEditor : public ToolsTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first: it starts the editor, so that view() exists before the
        // page is set.
        ToolsTest::SetUp();
        view().set_DocumentHTML(
            R"(<html><head></head><body><div style="color: red; margin-left: 10px">box</div></body></html>)");
        view().DOM().set_activeElement(&element("DIV"));
    }
};

TEST_F(StyleEditor, ShowsTheActiveElementsInlineStyle)
{
    Form7& editor = open<Form7>();
    EXPECT_EQ(editor.Caption(), " Advanced Style Editor");
    EXPECT_EQ(editor.Text1.Text(), element("DIV").style().cssText());
    EXPECT_NE(editor.Text1.Text().find("red"), std::string::npos);
}

TEST_F(StyleEditor, AddWritesTheBoxBackAndStaysOpen)
{
    Form7& editor = open<Form7>();
    editor.Text1.set_Text("font-weight: bold");
    ASSERT_TRUE(input::click(editor.Command1));
    // The expected text shows the property name coming back upper-cased while the value stays as
    // typed.
    EXPECT_EQ(element("DIV").style().cssText(), "FONT-WEIGHT: bold");
    EXPECT_TRUE(editor.loaded());
    EXPECT_FALSE(main().Enabled());
}

TEST_F(StyleEditor, ClearThenAddRemovesTheWholeInlineStyle)
{
    Form7& editor = open<Form7>();
    ASSERT_TRUE(input::click(editor.Command3));
    EXPECT_EQ(editor.Text1.Text(), "");
    ASSERT_TRUE(input::click(editor.Command1));
    EXPECT_EQ(element("DIV").style().cssText(), "");
}

TEST_F(StyleEditor, ExitIsTheOnlyWayOutAndEnablesTheMainWindow)
{
    Form7& editor = open<Form7>();
    EXPECT_FALSE(input::close(editor));
    EXPECT_TRUE(editor.loaded());
    ASSERT_TRUE(input::click(editor.Command2));
    EXPECT_FALSE(editor.loaded());
    EXPECT_TRUE(main().Enabled());
}

} // namespace
} // namespace editor::testing
