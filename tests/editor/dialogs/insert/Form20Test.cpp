/*
 * Tests the paragraph insert dialog, a multi-line box whose Add button wraps the box's text in one
 * P element, appends it to the page and refreshes the code view; Clear empties the box and Exit
 * closes the dialog, which re-enables the main window.
 */
#include "editor/dialogs/Form20.h"

#include "InsertDialogFixture.h"

namespace editor::testing {
namespace {

class ParagraphDialog : public InsertDialogTest {
protected:
    Form20& dialog() { return platform::forms::form<Form20>(); }
};

TEST_F(ParagraphDialog, OpensWithItsDesignValues)
{
    open<Form20>();
    EXPECT_EQ(dialog().Caption(), "  Insert Pharagraph");
    EXPECT_EQ(dialog().Width(), 7335);
    EXPECT_EQ(dialog().Height(), 4065);
    EXPECT_FALSE(dialog().ControlBox());
    EXPECT_EQ(dialog().Text1.Text(), "");
    EXPECT_TRUE(dialog().Text1.MultiLine());
    EXPECT_EQ(dialog().Text1.Font().Name, "Lucida Console");
    EXPECT_EQ(dialog().Command1.Caption(), "&Add");
    EXPECT_FALSE(main().Enabled());
}

TEST_F(ParagraphDialog, AddAppendsTheTextAsOneParagraphAndRefreshesTheCodeView)
{
    open<Form20>();
    // A typed newline is stored as a CR LF pair, which goes inside the paragraph unchanged along
    // with any markup.
    input::type(dialog().Text1, "One\ntwo <b>bold</b>");
    input::click(dialog().Command1);
    expect_appended("<P>One\r\ntwo <b>bold</b></P>");
    EXPECT_EQ(main().Text4.Text(), body());
    EXPECT_TRUE(dialog().Visible());
}

TEST_F(ParagraphDialog, AnEmptyBoxAppendsAnEmptyParagraph)
{
    open<Form20>();
    // An empty box is not refused: Add still appends an empty paragraph.
    input::click(dialog().Command1);
    expect_appended("<P></P>");
}

TEST_F(ParagraphDialog, ClearEmptiesTheBox)
{
    open<Form20>();
    input::type(dialog().Text1, "Some text");
    input::click(dialog().Command3);
    EXPECT_EQ(dialog().Text1.Text(), "");
}

TEST_F(ParagraphDialog, ExitClosesAndEnablesTheMainWindowAndReopeningStartsAfresh)
{
    open<Form20>();
    input::type(dialog().Text1, "Kept?");
    input::click(dialog().Command2);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main().Enabled());
    // The reopened dialog does not keep the text typed before Exit.
    open<Form20>();
    EXPECT_EQ(dialog().Text1.Text(), "");
}

} // namespace
} // namespace editor::testing
