/*
 * Tests the page border dialog Form17 over a main window whose document holds one paragraph. SetUp
 * starts the editor, loads that HTML, refreshes the code view and opens the dialog, and each test
 * then clicks Build and reads the style of the document's active element. The tests pin down the
 * design values, the order in which Build writes four colours and four widths, how the size box's
 * text becomes a width, that refused values are skipped singly, when the colour comes from the
 * mixer's ticks, and that the slider feeds the box but not the reverse.
 */
#include "ColourFixture.h"
#include "editor/dialogs/Form17.h"
#include "platform/dhtml/ElementStyle.h"

namespace editor::testing {
namespace {

class PageBorder : public DialogTest {
protected:
    void SetUp() override
    {
        start();
        main().DHTMLEdit1.set_DocumentHTML("<html><head></head><body><p>Bordered</p></body></html>");
        main().refresh_code_view();
        open<Form17>();
    }
    Form17& dialog() { return platform::forms::form<Form17>(); }
    std::string body_style() { return main().DHTMLEdit1.DOM().activeElement()->style().cssText(); }
    void build() { input::click(dialog().Command2); }
};

TEST_F(PageBorder, DesignValues)
{
    Form17& window = dialog();
    EXPECT_EQ(window.Frame1.Caption(), "Size");
    EXPECT_EQ(window.Slider1.container(), &window.Frame1);
    EXPECT_EQ(std::make_tuple(window.Slider1.Min(), window.Slider1.Max(), window.Slider1.Value()),
        std::make_tuple(1, 100, 10));
    EXPECT_EQ(window.Slider1.ToolTipText(), "Border Size");
    EXPECT_EQ(window.Text1.Text(), "10");
    EXPECT_EQ(window.Text1.ToolTipText(), "Border Size");
    EXPECT_EQ(window.Frame2.Caption(), "Color");
    EXPECT_EQ(window.Label1.Caption(), "Color code:");
    EXPECT_EQ(window.Text2.container(), &window.Frame2);
    EXPECT_EQ(window.Text2.Text(), "#000000");
    EXPECT_EQ(
        std::make_tuple(window.Command2.Caption(), window.Command2.ToolTipText()), std::make_tuple("&Build", "Build"));
    EXPECT_EQ(std::make_tuple(window.Command1.Caption(), window.Command1.ToolTipText()),
        std::make_tuple("&Cancel", "Cancel"));
    EXPECT_EQ(window.Label2.Caption(), "*Some browsers does not supports this.");
    EXPECT_EQ(window.Label2.Font().Name, "Tahoma");
    EXPECT_DOUBLE_EQ(window.Label2.Font().Size, 6.75);

    // The mixer's controls answer to their design names through find, so Slider4 is the red slider
    // and Label9 its sample label.
    ColourMixer& mixer = window.mixer;
    EXPECT_EQ(
        std::make_tuple(mixer.frame.Left(), mixer.frame.Top(), mixer.frame.Width()), std::make_tuple(120, 2640, 3135));
    EXPECT_EQ(std::make_tuple(mixer.sample_frame.Left(), mixer.sample_frame.Top(), mixer.sample_frame.Width()),
        std::make_tuple(3360, 2640, 2535));
    EXPECT_EQ(mixer.green_caption.Caption(), "Green");
    EXPECT_EQ(window.find("Slider4"), &mixer.red);
    EXPECT_EQ(window.find("Label9"), &mixer.sample_label);
}

TEST_F(PageBorder, BuildSetsTheFourColoursThenTheFourWidthsLeftRightBottomTop)
{
    // Red at 255 and Slider2 at 128 make #FF8000; the wait lets a tick take that colour up before
    // Build writes the colours and then the widths.
    input::scroll(dialog().Slider4, 255);
    input::scroll(dialog().Slider2, 128);
    wait(500);
    dialog().Text1.set_Text("12px");
    build();
    EXPECT_EQ(body_style(),
        "BORDER-LEFT-COLOR: #FF8000; BORDER-RIGHT-COLOR: #FF8000; BORDER-BOTTOM-COLOR: #FF8000; "
        "BORDER-TOP-COLOR: #FF8000; BORDER-LEFT-WIDTH: 12px; BORDER-RIGHT-WIDTH: 12px; "
        "BORDER-BOTTOM-WIDTH: 12px; BORDER-TOP-WIDTH: 12px");
    // Build leaves the dialog loaded and the main window still disabled.
    EXPECT_TRUE(dialog().loaded());
    EXPECT_FALSE(main().Enabled());
}

TEST_F(PageBorder, WidthIsTheRoundedNumberAtTheStartOfTheBox)
{
    struct Case {
        const char* text;
        const char* width;
    };
    // 2.5 gives 2 and 3.5 gives 4, halves going to the even number; &H10 reads as 16; 32767 is the
    // largest width kept, while 32768, 40000, 1e400, text with no number and an empty box all give
    // 0.
    for (const Case& test : { Case { "12px", "12px" }, Case { "abc", "0px" }, Case { "", "0px" }, Case { "2.5", "2px" },
             Case { "3.5", "4px" }, Case { " 7 ", "7px" }, Case { "&H10", "16px" }, Case { "32767", "32767px" },
             Case { "32768", "0px" }, Case { "40000", "0px" }, Case { "1e400", "0px" } }) {
        SCOPED_TRACE(test.text);
        dialog().Text1.set_Text(test.text);
        build();
        auto style = main().DHTMLEdit1.DOM().activeElement()->style();
        EXPECT_EQ(style.borderLeftWidth(), test.width);
        EXPECT_EQ(style.borderRightWidth(), test.width);
        EXPECT_EQ(style.borderBottomWidth(), test.width);
        EXPECT_EQ(style.borderTopWidth(), test.width);
    }
}

TEST_F(PageBorder, RefusedValuesAreSkippedOneByOne)
{
    // The invalid colour and the width -4 are each refused on their own, so the existing left
    // width stays and nothing reaches the backend's transcript; a valid 5 then writes all widths
    // while the colour is still refused.
    main().DHTMLEdit1.DOM().activeElement()->style().set_cssText("border-left-width: 3px");
    dialog().Text2.set_Text("not a colour");
    dialog().Text1.set_Text("-4");
    build();
    EXPECT_EQ(body_style(), "BORDER-LEFT-WIDTH: 3px");
    EXPECT_TRUE(backend().transcript().empty());

    dialog().Text1.set_Text("5");
    build();
    EXPECT_EQ(body_style(),
        "BORDER-LEFT-WIDTH: 5px; BORDER-RIGHT-WIDTH: 5px; BORDER-BOTTOM-WIDTH: 5px; BORDER-TOP-WIDTH: 5px");
}

TEST_F(PageBorder, ColourIsTheLastTicksUnlessTypedSinceThen)
{
    // The wait comes before the scroll, so no tick has taken the blue up yet and Build still
    // writes black; typed text wins until the next tick brings back #0000FF.
    wait(500);
    input::scroll(dialog().Slider3, 255);
    build();
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->style().borderTopColor(), "#000000");
    dialog().Text2.set_Text("red");
    build();
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->style().borderTopColor(), "red");
    wait(500);
    build();
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->style().borderTopColor(), "#0000FF");
}

TEST_F(PageBorder, BuildKeepsTheBorderStyleAndLeavesTheCodeViewAlone)
{
    main().DHTMLEdit1.DOM().activeElement()->style().set_cssText("border-style: dotted");
    main().Text4.set_Text("untouched");
    // Even with isfoc at 1, Build does not rewrite Text4, and an existing border style stays at
    // the front of the css text.
    main().isfoc = 1;
    build();
    EXPECT_EQ(main().Text4.Text(), "untouched");
    EXPECT_EQ(body_style().rfind("BORDER-STYLE: dotted; ", 0), 0u) << body_style();
}

TEST_F(PageBorder, SliderWritesItsValueIntoTheBoxButNotTheOtherWay)
{
    for (int position : { 1, 57, 100 }) {
        input::scroll(dialog().Slider1, position);
        EXPECT_EQ(dialog().Text1.Text(), std::to_string(position));
    }
    // Scrolling to 0 stops at the slider's minimum of 1; typing 42 into the box leaves the slider
    // where it was.
    input::scroll(dialog().Slider1, 0);
    EXPECT_EQ(dialog().Text1.Text(), "1");
    dialog().Text1.set_Text("");
    input::type(dialog().Text1, "42");
    EXPECT_EQ(dialog().Text1.Text(), "42");
    EXPECT_EQ(dialog().Slider1.Value(), 1);
}

} // namespace
} // namespace editor::testing
