/*
 * Tests the table insert dialog, whose build appends a table start tag followed by two data cells.
 * The border, cell padding and cell spacing boxes are read as numbers, while the height, width and
 * colour boxes go in unchanged. Two colour mixers, one for the border and one for the background,
 * are copied into their boxes on timer ticks, which the tests reach by waiting 500 ms. The 3D,
 * use-border-colour and use-image boxes change which box a tick writes. Use image swaps the
 * background colour for a quoted picture path, which is typed or chosen through a file dialog.
 */
#include "editor/dialogs/Form19.h"

#include "InsertDialogFixture.h"

namespace editor::testing {
namespace {

class TableDialog : public InsertDialogTest {
protected:
    Form19& dialog() { return platform::forms::form<Form19>(); }
    void build() { input::click(dialog().Command1); }
};

// The fragment the design values build: border 1, padding and spacing 5, a black border, a white
// background, 25% high and 50% wide.
constexpr std::string_view k_design_table
    = "<table border =1 BorderColor=\"#000000\" Cellpadding=5 Cellspacing=5 "
      "BGColor=#FFFFFF height=25% width=50%><TD>Table Data</TD><TD>Table Data<TD>";

TEST_F(TableDialog, OpensWithItsDesignValues)
{
    open<Form19>();
    EXPECT_EQ(dialog().Caption(), "Insert Table");
    EXPECT_EQ(dialog().Width(), 10080);
    EXPECT_EQ(dialog().Height(), 4800);
    EXPECT_EQ(dialog().BorderStyle(), platform::forms::Border::fixed_dialog);
    EXPECT_FALSE(dialog().ShowInTaskbar());
    EXPECT_EQ(dialog().Text1.Text(), "#000000");
    EXPECT_EQ(dialog().Text2.Text(), "1");
    EXPECT_EQ(dialog().Slider1.Value(), 0);
    EXPECT_EQ(dialog().Slider1.Max(), 10);
    EXPECT_EQ(dialog().Text6.Text(), "#FFFFFF");
    EXPECT_TRUE(dialog().Text6.Enabled());
    EXPECT_FALSE(dialog().Text9.Enabled());
    EXPECT_FALSE(dialog().Command3.Enabled());
    EXPECT_EQ(dialog().Slider6.Value(), 255);
    EXPECT_EQ(dialog().Slider4.ToolTipText(), "");
    EXPECT_EQ(dialog().Slider6.ToolTipText(), "Red");
    EXPECT_EQ(dialog().BorderMixer.frame.Caption(), "Color mixer : Border");
    EXPECT_EQ(dialog().BackgroundMixer.frame.Caption(), "Color mixer : Background");
}

TEST_F(TableDialog, DesignValuesBuildTheDesignTableAndRefreshTheCodeView)
{
    open<Form19>();
    // The first tick writes the mixers' starting values, which match the design colours, so the
    // build is unchanged by it.
    wait(500);
    build();
    expect_appended(k_design_table);
    EXPECT_EQ(main().Text4.Text(), body());
    EXPECT_TRUE(dialog().Visible());
    build();
    // A second build appends another table, so the design fragment occurs twice and its first and
    // last positions differ.
    EXPECT_NE(body().find(k_design_table), body().rfind(k_design_table));
}

TEST_F(TableDialog, NumberBoxesGiveTheirNumberText)
{
    struct Case {
        const char* typed;
        const char* number;
    };
    open<Form19>();
    // Each value is read as a number the way the boxes convert it: leading digits up to a letter,
    // 0 for empty or digit-less text, leading spaces skipped, trailing zeros dropped and an &H
    // prefix taken as hexadecimal, so "&H10" is 16.
    for (auto [typed, number] : { Case { "3px", "3" }, Case { "", "0" }, Case { "abc", "0" }, Case { " 2.50", "2.5" },
             Case { "&H10", "16" } }) {
        for (TextBox* box : { &dialog().Text2, &dialog().Text3, &dialog().Text4 })
            box->set_Text(typed);
        build();
        expect_appended(std::string("<table border =") + number + " BorderColor=\"#000000\" Cellpadding=" + number
            + " Cellspacing=" + number + " BGColor=#FFFFFF height=25% width=50%><TD>Table Data</TD><TD>Table Data<TD>");
    }
}

TEST_F(TableDialog, SizeBoxesAndColoursGoInUnchanged)
{
    open<Form19>();
    dialog().Text7.set_Text("100px");
    dialog().Text8.set_Text("80%");
    // Slider4, Slider2 and Slider3 are the border's red, green and blue, so 30, 45 and 158 give
    // #1E2D9E; Slider5 is the background's green, so 0 turns #FFFFFF into #FF00FF.
    input::scroll(dialog().Slider4, 30);
    input::scroll(dialog().Slider2, 45);
    input::scroll(dialog().Slider3, 158);
    input::scroll(dialog().Slider5, 0);
    wait(500);
    build();
    expect_appended("<table border =1 BorderColor=\"#1E2D9E\" Cellpadding=5 Cellspacing=5 BGColor=#FF00FF "
                    "height=100px width=80%><TD>Table Data</TD><TD>Table Data<TD>");
}

TEST_F(TableDialog, TheBorderSliderWritesItsValueIntoTheBox)
{
    open<Form19>();
    input::scroll(dialog().Slider1, 10);
    EXPECT_EQ(dialog().Text2.Text(), "10");
    input::scroll(dialog().Slider1, 0);
    EXPECT_EQ(dialog().Text2.Text(), "0");
}

TEST_F(TableDialog, ThreeDModeEmptiesTheBorderColourUntilItIsCleared)
{
    open<Form19>();
    // 3D mode empties the border colour box and keeps the tick from writing it, so the built tag
    // has an empty BorderColor.
    input::click(dialog().Check1);
    EXPECT_EQ(dialog().Text1.Text(), "");
    input::scroll(dialog().Slider4, 255);
    wait(1000);
    EXPECT_EQ(dialog().Text1.Text(), "");
    build();
    expect_appended("<table border =1 BorderColor=\"\" Cellpadding=5 Cellspacing=5 BGColor=#FFFFFF height=25% "
                    "width=50%><TD>Table Data</TD><TD>Table Data<TD>");
    // Clearing 3D lets the next tick write the border mixer again, now with red at 255.
    input::click(dialog().Check1);
    wait(500);
    EXPECT_EQ(dialog().Text1.Text(), "#FF0000");
}

TEST_F(TableDialog, UseBorderColourCopiesTheBorderColourOnce)
{
    open<Form19>();
    input::scroll(dialog().Slider2, 255);
    wait(500);
    // Use border colour copies the border box into the background box once; later border changes
    // don't reach it, and the background tick is held back until the box is cleared.
    input::click(dialog().Check2);
    EXPECT_EQ(dialog().Text6.Text(), "#00FF00");
    input::scroll(dialog().Slider4, 255);
    input::scroll(dialog().Slider5, 0);
    wait(1000);
    EXPECT_EQ(dialog().Text1.Text(), "#FFFF00");
    EXPECT_EQ(dialog().Text6.Text(), "#00FF00");
    input::click(dialog().Check2);
    wait(500);
    EXPECT_EQ(dialog().Text6.Text(), "#FF00FF");
}

TEST_F(TableDialog, UseImageBuildsWithTheQuotedPictureAndNeverTheWordImage)
{
    open<Form19>();
    // Use image writes the word Image into the now disabled colour box and enables the path box
    // and the browse button; the tick leaves the colour box alone while use image is set.
    input::click(dialog().Check3);
    EXPECT_EQ(dialog().Text6.Text(), "Image");
    EXPECT_FALSE(dialog().Text6.Enabled());
    EXPECT_TRUE(dialog().Text9.Enabled());
    EXPECT_TRUE(dialog().Command3.Enabled());
    wait(1000);
    EXPECT_EQ(dialog().Text6.Text(), "Image");
    // With an empty path the attribute is still written, as Background="", in place of BGColor.
    build();
    expect_appended("<table border =1 BorderColor=\"#000000\" Cellpadding=5 Cellspacing=5 Background=\"\" height=25% "
                    "width=50%><TD>Table Data</TD><TD>Table Data<TD>");
    dialog().Text9.set_Text("C:\\pics\\back.gif");
    build();
    expect_appended("<table border =1 BorderColor=\"#000000\" Cellpadding=5 Cellspacing=5 "
                    "Background=\"C:\\pics\\back.gif\" height=25% width=50%><TD>Table Data</TD><TD>Table Data<TD>");
    // The placeholder word is never copied into the page.
    EXPECT_EQ(body().find("Image"), std::string::npos);
}

TEST_F(TableDialog, ClearingUseImageRestartsTheBackgroundTimerEvenWithUseBorderColour)
{
    open<Form19>();
    // Clearing use image restarts the background tick even though use border colour is still
    // checked, so the box holds Image only until the next tick writes the mixer's #FFFFFF.
    input::click(dialog().Check2);
    input::click(dialog().Check3);
    input::click(dialog().Check3);
    EXPECT_TRUE(dialog().Text6.Enabled());
    EXPECT_FALSE(dialog().Text9.Enabled());
    EXPECT_FALSE(dialog().Command3.Enabled());
    EXPECT_EQ(dialog().Text6.Text(), "Image");
    wait(500);
    EXPECT_EQ(dialog().Text6.Text(), "#FFFFFF");
}

TEST_F(TableDialog, BrowseWritesTheChosenPictureAndACancelLeavesTheBoxAsItWas)
{
    open<Form19>();
    input::click(dialog().Check3);
    dialog().Text9.set_Text("typed.png");
    // queue_file answers the next file dialog: nullopt acts as a cancel, which leaves the typed
    // path, and a path is written into the box.
    backend().queue_file(std::nullopt);
    input::click(dialog().Command3);
    EXPECT_EQ(dialog().Text9.Text(), "typed.png");
    backend().queue_file("C:\\pics\\a.jpg");
    input::click(dialog().Command3);
    EXPECT_EQ(dialog().Text9.Text(), "C:\\pics\\a.jpg");
    backend().queue_file(std::nullopt);
    input::click(dialog().Command3);
    EXPECT_EQ(dialog().Text9.Text(), "C:\\pics\\a.jpg");
    // The transcript records each file dialog's title and answer, with backslashes doubled inside
    // the quoted answer.
    EXPECT_EQ(take_transcript(),
        (std::vector<std::string> { "dialog open \"Background Image\" -> cancel",
            "dialog open \"Background Image\" -> \"C:\\\\pics\\\\a.jpg\"",
            "dialog open \"Background Image\" -> cancel" }));
    EXPECT_EQ(dialog().c.Filter(), "Readable Pictures|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf;|All files|*.*");
}

TEST_F(TableDialog, CancelClosesAndEnablesTheMainWindowAndReopeningStartsAfresh)
{
    open<Form19>();
    input::scroll(dialog().Slider1, 4);
    input::scroll(dialog().Slider6, 0);
    input::click(dialog().Check3);
    backend().queue_file("C:\\pics\\a.jpg");
    input::click(dialog().Command3);
    input::click(dialog().Command2);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main().Enabled());
    open<Form19>();
    // The reopened dialog has its design values back: the border box and slider, the background
    // red slider, use image off with an empty path, and the timer running again.
    EXPECT_EQ(dialog().Text2.Text(), "1");
    EXPECT_EQ(dialog().Slider1.Value(), 0);
    EXPECT_EQ(dialog().Slider6.Value(), 255);
    EXPECT_EQ(dialog().Check3.Value(), 0);
    EXPECT_EQ(dialog().Text9.Text(), "");
    EXPECT_EQ(dialog().Text6.Text(), "#FFFFFF");
    EXPECT_EQ(dialog().c.FileName(), "");
    EXPECT_TRUE(dialog().Timer1.Enabled());
}

} // namespace
} // namespace editor::testing
