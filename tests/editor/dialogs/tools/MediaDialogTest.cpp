/*
 * Tests the media dialog (Form14), which builds an EMBED tag from its boxes. Text1 gives SRC,
 * Text2 gives Height and Text3 gives Width, Check1 and Check2 feed Loop and Autostart, and Check3
 * zeroes the size for background music. Command1 inserts the tag into the body and copies the
 * active element into Text4 while the dialog stays open. Command3 browses through queued backend
 * answers, and Command2 closes; reopening then restores every design value.
 */
#include "ToolsFixture.h"
#include "editor/dialogs/Form14.h"

namespace editor::testing {
namespace {

class MediaDialog : public ToolsTest { };

TEST_F(MediaDialog, BuildsAnEmbedTagFromItsDesignValues)
{
    Form14& dialog = open<Form14>();
    ASSERT_TRUE(input::click(dialog.Command1));
    const std::string body = view().DOM().body()->innerHTML();
    // With the design values untouched, the tag carries the clock.avi path, Height 240, Width 320
    // and both flags False.
    EXPECT_NE(body.find(R"(<EMBED SRC="C:\WINDOWS\clock.avi" Height=240 Width=320 Loop=False Autostart=False>)"),
        std::string::npos)
        << body;
    EXPECT_EQ(main().Text4.Text(), view().DOM().activeElement()->innerHTML());
    EXPECT_TRUE(dialog.loaded());
}

struct CheckCase {
    std::string name;
    bool auto_start; // Check1
    bool loop; // Check2
    std::string attributes;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& test)
{
    return out << test.name;
}

class MediaOptions : public MediaDialog, public ::testing::WithParamInterface<CheckCase> { };

// "Auto Start" gives the Loop attribute and "Loop" gives Autostart.
TEST_P(MediaOptions, TheBoxesFeedTheCrossedAttributes)
{
    Form14& dialog = open<Form14>();
    // input::click on a check box toggles it from its design value of 0.
    if (GetParam().auto_start)
        input::click(dialog.Check1);
    if (GetParam().loop)
        input::click(dialog.Check2);
    ASSERT_TRUE(input::click(dialog.Command1));
    // Searching for the attributes followed by ">" pins them as the tag's last two.
    EXPECT_NE(view().DOM().body()->innerHTML().find(GetParam().attributes + ">"), std::string::npos)
        << view().DOM().body()->innerHTML();
}

INSTANTIATE_TEST_SUITE_P(Cases, MediaOptions,
    ::testing::Values(CheckCase { "AutoStartOnly", true, false, "Loop=True Autostart=False" },
        CheckCase { "LoopOnly", false, true, "Loop=False Autostart=True" },
        CheckCase { "Both", true, true, "Loop=True Autostart=True" }),
    [](const auto& info) { return info.param.name; });

TEST_F(MediaDialog, BackgroundMusicHidesThePlayerAndClearingRestoresTheDesignSize)
{
    Form14& dialog = open<Form14>();
    dialog.Text2.set_Text("100");
    dialog.Text3.set_Text("200");
    // Checking Check3 overwrites both sizes with "0". Unchecking writes the design values 240 and
    // 320 back, ignoring the "50" typed while it was checked.
    input::click(dialog.Check3);
    EXPECT_EQ(dialog.Text2.Text(), "0");
    EXPECT_EQ(dialog.Text3.Text(), "0");
    dialog.Text2.set_Text("50");
    input::click(dialog.Check3);
    EXPECT_EQ(dialog.Text2.Text(), "240");
    EXPECT_EQ(dialog.Text3.Text(), "320");
}

TEST_F(MediaDialog, BoxesGoIntoTheTagUnchanged)
{
    Form14& dialog = open<Form14>();
    dialog.Text1.set_Text("");
    dialog.Text2.set_Text("");
    dialog.Text3.set_Text("50%");
    ASSERT_TRUE(input::click(dialog.Command1));
    // Values go into the tag as typed: an empty path gives SRC="", an empty height leaves
    // "Height=" with nothing after it, and "50%" passes through unchanged.
    EXPECT_NE(view().DOM().body()->innerHTML().find(R"(<EMBED SRC="" Height= Width=50% Loop=False)"), std::string::npos)
        << view().DOM().body()->innerHTML();
}

TEST_F(MediaDialog, BrowseFillsThePathAndAFirstCancelEmptiesIt)
{
    Form14& dialog = open<Form14>();
    backend().queue_file("C:\\media\\song.mp3");
    ASSERT_TRUE(input::click(dialog.Command3));
    EXPECT_EQ(dialog.Text1.Text(), "C:\\media\\song.mp3");
    backend().queue_file(std::nullopt);
    input::click(dialog.Command3);
    // A cancel after a chosen file keeps that file in Text1 and is only logged.
    EXPECT_EQ(dialog.Text1.Text(), "C:\\media\\song.mp3");
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> { R"x(dialog open "Insert Media (Video or Audio)" -> "C:\\media\\song.mp3")x",
            R"x(dialog open "Insert Media (Video or Audio)" -> cancel)x" }));

    input::click(dialog.Command2);
    // Reopening brings Text1 back to its design path, and the cancel that follows is again a first
    // use, so it empties the box.
    open<Form14>();
    backend().queue_file(std::nullopt);
    input::click(dialog.Command3);
    EXPECT_EQ(dialog.Text1.Text(), "");
}

TEST_F(MediaDialog, ReopeningBringsBackEveryDesignValue)
{
    Form14& dialog = open<Form14>();
    dialog.Text1.set_Text("x.wav");
    input::click(dialog.Check1);
    input::click(dialog.Check3);
    // Command2 closes and re-enables the main window. The changed path, Check1 and Check3 are all
    // reset on the next open.
    ASSERT_TRUE(input::click(dialog.Command2));
    EXPECT_TRUE(main().Enabled());
    open<Form14>();
    EXPECT_EQ(dialog.Caption(), " Add Video or audio");
    EXPECT_EQ(dialog.Text1.Text(), "C:\\WINDOWS\\clock.avi");
    EXPECT_EQ(dialog.Text2.Text(), "240");
    EXPECT_EQ(dialog.Text3.Text(), "320");
    EXPECT_EQ(dialog.Check1.Value(), 0);
    EXPECT_EQ(dialog.Check3.Value(), 0);
}

} // namespace
} // namespace editor::testing
