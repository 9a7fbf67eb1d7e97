/*
 * Tests the follow-up steps of editing commands reached through buttons, menu items, a combo box
 * and keys. Those steps refresh Text4 from the page and, for most commands, move the focus to the
 * design view. SetUp changes the page while the code view leads, so Text4 is left holding the old
 * markup. A refresh then shows up as Text4 becoming "<p>changed</p>". Checks on the transcript
 * confirm that no message was shown along the way.
 */
#include "EditorFixture.h"
#include "platform/forms/UserInput.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::parse_key;

// Until the design view carries its editing commands out, every command is
// refused: the steps after it run all the same and nothing is shown.
class DesignViewCommands : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        input::focus(main().Text4);
        main().DHTMLEdit1.DOM().activeElement()->set_innerHTML("<p>changed</p>");
        // Discards what start recorded, so the empty-transcript checks cover only the command
        // under test.
        take_transcript();
    }
};

TEST_F(DesignViewCommands, UndoWithNothingToUndoRefreshesAndFocusesTheDesignView)
{
    input::click(main().button("Command4"));
    EXPECT_EQ(main().Text4.Text(), "<p>changed</p>");
    EXPECT_TRUE(main().DHTMLEdit1.has_focus());
    EXPECT_TRUE(take_transcript().empty());
}

TEST_F(DesignViewCommands, ShortcutsInTheCodeViewRunTheEditMenu)
{
    // Each key starts from the same text with the caret at 3. Ctrl+A would make SelLength nonzero,
    // and Del or Ctrl+X would shorten the text, so the two checks below catch any editing done by
    // the box itself.
    for (std::string_view key : { "Ctrl+Z", "Ctrl+Y", "Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Del" }) {
        input::focus(main().Text4);
        main().Text4.set_Text("<p>changed</p>");
        main().Text4.set_SelStart(3);
        input::key(main().Text4, *parse_key(key));
        EXPECT_TRUE(main().DHTMLEdit1.has_focus()) << key;
        // The text box's own editing never ran.
        EXPECT_EQ(main().Text4.Text(), "<p>changed</p>") << key;
        EXPECT_EQ(main().Text4.SelLength(), 0) << key;
    }
}

TEST_F(DesignViewCommands, MakeAbsoluteFromTheMenuLeavesTheFocusAndTheButtonMovesIt)
{
    // The menu item tyrt7467 leaves the focus on Text4, while the Command38 button moves it to the
    // design view.
    input::menu(main().menu_item("tyrt7467"));
    EXPECT_TRUE(main().Text4.has_focus());
    input::click(main().button("Command38"));
    EXPECT_TRUE(main().DHTMLEdit1.has_focus());
}

TEST_F(DesignViewCommands, BuildLinkRefreshesWithoutMovingTheFocus)
{
    input::menu(main().menu_item("ert4"));
    EXPECT_EQ(main().Text4.Text(), "<p>changed</p>");
    // The refresh ran, yet the active control is still Text4.
    EXPECT_EQ(main().ActiveControl(), &main().Text4);
}

TEST_F(DesignViewCommands, FontSizeBoxRefreshesAndKeepsTheFocus)
{
    // Choosing a size refreshes Text4, but the focus stays in the combo box and is not passed to
    // the design view.
    input::choose(main().Combo4, "Size 7");
    EXPECT_EQ(main().Text4.Text(), "<p>changed</p>");
    EXPECT_TRUE(main().Combo4.has_focus());
}

TEST_F(DesignViewCommands, FormatPainterAlternatesBetweenCopyAndApply)
{
    // The first use of the item checks it (copy). A second step, here Command59, unchecks it
    // (apply). Using the item again checks it once more.
    Menu& item = main().menu_item("dgyet4wgf");
    input::menu(item);
    EXPECT_TRUE(item.Checked());
    input::click(main().button("Command59"));
    EXPECT_FALSE(item.Checked());
    input::menu(item);
    EXPECT_TRUE(item.Checked());
}

TEST_F(DesignViewCommands, FormatPainterCopiesWhatTheTextShows)
{
    // Worked example: the selected text shows green Arial, and painting wraps the target's text in
    // a FONT element inside its p. The named colour green is written there as #008000.
    main().DHTMLEdit1.DOM().activeElement()->set_innerHTML(
        "<h3><span style=\"color: green; font-family: Arial\">Source</span></h3><p>target</p>");
    Menu& item = main().menu_item("dgyet4wgf");
    main().DHTMLEdit1.editor().select_text("Source");
    input::menu(item);
    main().DHTMLEdit1.editor().select_text("target");
    input::menu(item);
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(),
        "<h3><span style=\"color: green; font-family: Arial\">Source</span></h3>"
        "<p><FONT color=#008000 face=Arial size=4>target</FONT></p>");
}

TEST_F(DesignViewCommands, FunctionKeysReachTheirMenuItems)
{
    input::key(main().Text4, *parse_key("F3"));
    EXPECT_TRUE(main().DHTMLEdit1.ShowDetails());
    // Text4 is focused again so that F1's move of the focus to the design view can be seen.
    input::focus(main().Text4);
    input::key(main().Text4, *parse_key("F1"));
    EXPECT_TRUE(main().DHTMLEdit1.has_focus());
}

} // namespace
} // namespace editor::testing
