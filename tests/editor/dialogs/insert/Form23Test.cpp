/*
 * Tests the ruler dialog, whose build appends an HR element with its size, an optional colour and
 * its width taken from the boxes as typed. The colour box shows its design blue until the mixer's
 * timer first ticks at 500 ms, and after that it follows the mixer's sliders. An empty size or
 * width raises a message box instead of a build, but the code view is refreshed either way.
 */
#include "editor/dialogs/Form23.h"

#include "InsertDialogFixture.h"

namespace editor::testing {
namespace {

class RulerDialog : public InsertDialogTest {
protected:
    Form23& dialog() { return platform::forms::form<Form23>(); }
};

TEST_F(RulerDialog, OpensWithItsDesignValuesAndTheFirstTickWritesTheMixersColour)
{
    open<Form23>();
    EXPECT_EQ(dialog().Caption(), "  Add Ruler");
    EXPECT_EQ(dialog().Width(), 5040);
    EXPECT_EQ(dialog().Height(), 5025);
    EXPECT_EQ(dialog().Text1.Text(), "#0000FF");
    EXPECT_EQ(dialog().Text3.Text(), "1");
    EXPECT_EQ(dialog().Text2.Text(), "50%");
    EXPECT_EQ(dialog().Slider1.Min(), 1);
    EXPECT_EQ(dialog().Slider1.Max(), 100);
    EXPECT_EQ(dialog().Slider1.Value(), 1);
    EXPECT_EQ(dialog().Check1.Value(), 0);
    EXPECT_EQ(dialog().Mixer.frame.Caption(), "Color mixer");
    // At 499 ms the tick has not fired; one more millisecond reaches it, and the mixer's starting
    // black replaces the design blue.
    wait(499);
    EXPECT_EQ(dialog().Text1.Text(), "#0000FF");
    wait(1);
    EXPECT_EQ(dialog().Text1.Text(), "#000000");
}

TEST_F(RulerDialog, BuildAppendsTheRuleAndRefreshesTheCodeView)
{
    open<Form23>();
    // The size slider writes its value into the size box, which the build reads.
    input::scroll(dialog().Slider1, 7);
    EXPECT_EQ(dialog().Text3.Text(), "7");
    // Slider4 is the mixer's red, so at 255 the next tick writes #FF0000.
    input::scroll(dialog().Slider4, 255);
    wait(500);
    input::click(dialog().Command1);
    expect_appended("<HR size=7 color=#FF0000 width=50%>");
    EXPECT_EQ(main().Text4.Text(), body());
    EXPECT_TRUE(dialog().Visible());
}

TEST_F(RulerDialog, FrameModeLeavesTheColourOut)
{
    open<Form23>();
    // Frame mode drops the color attribute entirely.
    input::click(dialog().Check1);
    input::click(dialog().Command1);
    expect_appended("<HR size=1 width=50%>");
}

TEST_F(RulerDialog, AnEmptySizeOrWidthShowsTheMessageAppendsNothingAndStillRefreshes)
{
    for (auto [size, width] : { std::pair { "", "50%" }, std::pair { "3", "" } }) {
        open<Form23>();
        dialog().Text3.set_Text(size);
        dialog().Text2.set_Text(width);
        std::string before = body();
        // The code view is made stale first, so the refresh after the refused build can be seen
        // restoring it to the page.
        main().Text4.set_Text("stale");
        take_transcript();
        backend().queue_answer(platform::forms::Answer::ok);
        input::click(dialog().Command1);
        EXPECT_EQ(body(), before);
        EXPECT_EQ(main().Text4.Text(), before);
        EXPECT_EQ(take_transcript(),
            std::vector<std::string> {
                "msgbox \"Brenix HTML Editor\" \"Fill Ruler Size & Width.\" ok exclamation -> ok" });
        input::click(dialog().Command2);
    }
}

TEST_F(RulerDialog, TypedValuesGoInUnchanged)
{
    open<Form23>();
    // Neither box is checked for a number or a unit; the colour is #000000 because the tick has
    // already replaced the design blue.
    dialog().Text3.set_Text("3px");
    dialog().Text2.set_Text("200");
    wait(500);
    input::click(dialog().Command1);
    expect_appended("<HR size=3px color=#000000 width=200>");
}

TEST_F(RulerDialog, CancelClosesAndEnablesTheMainWindowAndReopeningStartsAfresh)
{
    open<Form23>();
    input::scroll(dialog().Slider1, 40);
    input::click(dialog().Check1);
    input::click(dialog().Command2);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main().Enabled());
    open<Form23>();
    EXPECT_EQ(dialog().Slider1.Value(), 1);
    EXPECT_EQ(dialog().Text3.Text(), "1");
    EXPECT_EQ(dialog().Check1.Value(), 0);
    EXPECT_EQ(dialog().Text1.Text(), "#0000FF");
}

} // namespace
} // namespace editor::testing
