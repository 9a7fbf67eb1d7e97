/*
 * Tests the scrolling-text insert dialog, whose build appends a marquee element around a font
 * element and a positioned block. The Marquee struct holds the design values as strings and
 * rebuilds the expected fragment, so each test overrides only the fields it changes with
 * designated initialisers. The loop and delay boxes are read as numbers, while the scroll amount,
 * colours, behaviour, font and text go in as typed. The direction box is written only by its four
 * buttons.
 */
#include "editor/dialogs/Form16.h"

#include "InsertDialogFixture.h"

namespace editor::testing {
namespace {

class ScrollingTextDialog : public InsertDialogTest {
protected:
    Form16& dialog() { return platform::forms::form<Form16>(); }
    void build() { input::click(dialog().Command1); }
};

// The marquee of the design values, with the loop attribute and the options given.
struct Marquee {
    // Empty means no loop attribute; otherwise the value carries its own leading space, as in "
    // loop=5".
    std::string loop = "";
    std::string direction = "Left";
    std::string delay = "75";
    std::string amount = "5";
    std::string background = "#FFFFFF";
    std::string behaviour = "scroll";
    std::string face = "Times New Roman";
    std::string size = "4";
    std::string colour = "#000000";
    std::string text = "Your Text Enter Here";

    // Splices the fields verbatim in the dialog's attribute order; the direction's closing quote
    // is followed directly by Scrolldelay.
    std::string html() const
    {
        return "<Marquee scrollamount=" + amount + " Bgcolor=" + background + loop + " Direction=\"" + direction
            + "\"Scrolldelay=" + delay + " behavior=" + behaviour + "><Font face=\"" + face + "\" Size=" + size
            + " color=\"" + colour
            + "\"><DIV style=Z-INDEX: 100; LEFT: 10px; POSITION: absolute; TOP: 15px align=center>" + text
            + "</DIV></Font></Marquee><p>&nbsp;</p>";
    }
};

// What the window offers when it opens; the marquee its design values build is
// the next test's.
TEST_F(ScrollingTextDialog, OffersTheMainWindowsFontsAndTheThreeScrollStyles)
{
    open<Form16>();
    auto items = [](const platform::forms::ComboBox& list) {
        std::vector<std::string> texts;
        for (int index = 0; index < list.ListCount(); ++index)
            texts.push_back(list.List(index));
        return texts;
    };
    EXPECT_EQ(items(dialog().Combo1), items(main().Combo3));
    EXPECT_EQ(items(dialog().Combo2), (std::vector<std::string> { "scroll", "alternate", "slide" }));
    EXPECT_EQ(dialog().Combo2.Text(), "scroll");
    // The direction is given by its buttons only; typing leaves it as it is.
    input::type(dialog().Text5, "Up");
    EXPECT_EQ(dialog().Text5.Text(), "Left");
}

TEST_F(ScrollingTextDialog, DesignValuesBuildAMarqueeWithoutLoopAndRefreshTheCodeView)
{
    open<Form16>();
    build();
    expect_appended(Marquee {}.html());
    EXPECT_EQ(main().Text4.Text(), body());
    EXPECT_TRUE(dialog().Visible());
}

TEST_F(ScrollingTextDialog, TheLoopAttributeFollowsTheLoopBox)
{
    struct Case {
        const char* typed; // nullptr: clearing "Always Loop" only
        const char* loop;
    };
    open<Form16>();
    // The dialog opens with Always Loop checked; clicking it clears the check, which enables the
    // loop box and puts 5 in it.
    input::click(dialog().Check1);
    EXPECT_EQ(dialog().Text8.Text(), "5");
    EXPECT_TRUE(dialog().Text8.Enabled());
    // Only the exact lowercase word always drops the attribute; any other text is read as a number
    // from its leading digits, so "Always" and "" give 0 and "3 times" gives 3.
    for (auto [typed, loop] : { Case { nullptr, " loop=5" }, Case { "always", "" }, Case { "Always", " loop=0" },
             Case { "3 times", " loop=3" }, Case { "", " loop=0" } }) {
        if (typed)
            dialog().Text8.set_Text(typed);
        build();
        expect_appended(Marquee { .loop = loop }.html());
    }
    // Checking the box again writes always back and disables the loop box.
    input::click(dialog().Check1);
    EXPECT_EQ(dialog().Text8.Text(), "always");
    EXPECT_FALSE(dialog().Text8.Enabled());
}

TEST_F(ScrollingTextDialog, TheDelayGoesInAsItsNumberText)
{
    open<Form16>();
    // The delay is read numerically: trailing letters end the number, empty gives 0 and an
    // exponent counts, so "1e2" goes in as 100.
    for (auto [typed, delay] : { std::pair { "75ms", "75" }, std::pair { "", "0" }, std::pair { "1e2", "100" } }) {
        dialog().Text6.set_Text(typed);
        build();
        expect_appended(Marquee { .delay = delay }.html());
    }
}

TEST_F(ScrollingTextDialog, EachDirectionButtonWritesItsCaption)
{
    open<Form16>();
    // Each button overwrites the direction box with its caption, whatever the box held before.
    for (auto [button, direction] : { std::pair { &dialog().Command3, "Up" }, std::pair { &dialog().Command4, "Down" },
             std::pair { &dialog().Command5, "Right" }, std::pair { &dialog().Command6, "Left" } }) {
        input::click(*button);
        EXPECT_EQ(dialog().Text5.Text(), direction);
    }
    input::click(dialog().Command3);
    // Typing into the box is ignored, so a later build still uses the last button's direction.
    input::type(dialog().Text5, "x");
    EXPECT_EQ(dialog().Text5.Text(), "Up");
    build();
    expect_appended(Marquee { .direction = "Up" }.html());
}

TEST_F(ScrollingTextDialog, OptionsColoursAndFontGoInUnchanged)
{
    open<Form16>();
    input::choose(dialog().Combo2, "alternate");
    // The scroll amount is not converted, so "12px" reaches the attribute with its unit.
    dialog().Text7.set_Text("12px");
    input::scroll(dialog().Slider1, 7);
    input::choose(dialog().Combo1, "Georgia");
    EXPECT_EQ(dialog().Label4.Font().Name, "Georgia");
    // Slider2, Slider5 and Slider7 set the background's red, green and blue; the wait lets the
    // tick write #FF0033 and the percentage captions, where 51 of 255 is 20%.
    input::scroll(dialog().Slider2, 255);
    input::scroll(dialog().Slider5, 0);
    input::scroll(dialog().Slider7, 51);
    wait(500);
    EXPECT_EQ(dialog().BackgroundMixer.red_percent.Caption(), "Red : 100%");
    EXPECT_EQ(dialog().BackgroundMixer.green_percent.Caption(), "Green : 0%");
    EXPECT_EQ(dialog().BackgroundMixer.blue_percent.Caption(), "Blue : 20%");
    dialog().Text4.set_Text("News");
    build();
    expect_appended(Marquee { .amount = "12px",
        .background = "#FF0033",
        .behaviour = "alternate",
        .face = "Georgia",
        .size = "7",
        .colour = "#00FF00",
        .text = "News" }
                        .html());
}

TEST_F(ScrollingTextDialog, CancelClosesAndEnablesTheMainWindowAndReopeningStartsAfresh)
{
    open<Form16>();
    input::click(dialog().Command3);
    input::click(dialog().Check1);
    input::choose(dialog().Combo2, "slide");
    input::click(dialog().Command2);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main().Enabled());
    open<Form16>();
    // A fresh instance: the direction is back to Left, Always Loop is checked again with always in
    // the loop box, and the behaviour list holds its three entries once.
    EXPECT_EQ(dialog().Text5.Text(), "Left");
    EXPECT_EQ(dialog().Text8.Text(), "always");
    EXPECT_EQ(dialog().Check1.Value(), 1);
    EXPECT_EQ(dialog().Combo2.Text(), "scroll");
    EXPECT_EQ(dialog().Combo2.ListCount(), 3);
}

} // namespace
} // namespace editor::testing
