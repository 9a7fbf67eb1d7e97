/*
 * Drives the text-layer insert dialog through the shared insert fixture: each test opens the
 * dialog as the main window does, works its controls, clicks the build button and checks what was
 * appended to the page. The layer helper rebuilds the exact fragment a build writes, so the tests
 * pin the font, size, colour and text boxes going into it as typed. The colour box is rewritten
 * from the mixer on timer ticks, which the tests reach by waiting 500 ms, so a colour test waits
 * before it builds.
 */
#include "editor/dialogs/Form15.h"

#include "InsertDialogFixture.h"

namespace editor::testing {
namespace {

class TextLayerDialog : public InsertDialogTest {
protected:
    Form15& dialog() { return platform::forms::form<Form15>(); }
    // Clicking through the input layer runs the dialog's own build handler, as a user's click
    // would.
    void build() { input::click(dialog().Command1); }
};

// Gives a combo's entries in list order, so two lists can be compared whole; an empty list gives
// an empty vector.
std::vector<std::string> items(const ComboBox& list)
{
    std::vector<std::string> all;
    for (int index = 0; index < list.ListCount(); ++index)
        all.push_back(list.List(index));
    return all;
}

// Rebuilds the fragment a build appends, with the four values spliced in as given and with no
// escaping or number conversion, so a test can pass "big" as the size and expect it verbatim.
std::string layer(std::string_view face, std::string_view size, std::string_view colour, std::string_view text)
{
    return "<Font face=\"" + std::string(face) + "\" Font Size=" + std::string(size) + " Font color=\""
        + std::string(colour)
        + "\"><DIV style=\"Z-INDEX: 100; LEFT: 326px; POSITION: absolute; TOP: 63px\"align=center 15px TOP: absolute; "
          "POSITION: 10px; LEFT: 100;>"
        + std::string(text) + "</DIV></Font><p>&nbsp;</p>";
}

TEST_F(TextLayerDialog, OpensWithItsDesignValuesAndTheMainWindowsFonts)
{
    open<Form15>();
    EXPECT_EQ(dialog().Caption(), " Text Layer");
    EXPECT_EQ(dialog().Width(), 8400);
    EXPECT_EQ(dialog().Height(), 4080);
    EXPECT_EQ(dialog().Combo1.Text(), "Times New Roman");
    // The font list is copied from the main window's font combo, so both lists hold the same
    // entries in the same order.
    EXPECT_EQ(items(dialog().Combo1), items(main().Combo3));
    EXPECT_GT(dialog().Combo1.ListCount(), 0);
    EXPECT_EQ(dialog().Slider1.Min(), 1);
    EXPECT_EQ(dialog().Slider1.Max(), 7);
    EXPECT_EQ(dialog().Slider1.Value(), 1);
    EXPECT_EQ(dialog().Text3.Text(), "1");
    EXPECT_EQ(dialog().Text1.Text(), "#000000");
    EXPECT_EQ(dialog().Text4.Text(), "Your Text Enter Here");
    EXPECT_EQ(dialog().Label4.Caption(), "=== Brenix ===");
    EXPECT_EQ(dialog().Label4.Font().Name, "Times New Roman");
    EXPECT_EQ(dialog().Label4.Font().Size, 12);
    EXPECT_EQ(dialog().Mixer.frame.Caption(), "Color mixer");
}

TEST_F(TextLayerDialog, DesignValuesBuildTheDesignLayerAndRefreshTheCodeView)
{
    open<Form15>();
    build();
    expect_appended(layer("Times New Roman", "1", "#000000", "Your Text Enter Here"));
    EXPECT_EQ(main().Text4.Text(), body());
    EXPECT_TRUE(dialog().Visible());
}

TEST_F(TextLayerDialog, TheBoxesGoInUnchanged)
{
    open<Form15>();
    input::scroll(dialog().Slider1, 6);
    EXPECT_EQ(dialog().Text3.Text(), "6");
    // Slider3 is the mixer's blue; the colour box only takes it on the timer's tick, hence the
    // wait, after which the box reads #0000FF.
    input::scroll(dialog().Slider3, 255);
    wait(500);
    dialog().Combo1.set_Text("My Own Font");
    dialog().Text4.set_Text("Hello <b>there</b>");
    build();
    expect_appended(layer("My Own Font", "6", "#0000FF", "Hello <b>there</b>"));
    // The size box is not checked for a number, so a word goes into the fragment as typed.
    dialog().Text3.set_Text("big");
    build();
    expect_appended(layer("My Own Font", "big", "#0000FF", "Hello <b>there</b>"));
}

TEST_F(TextLayerDialog, ChoosingAFontShowsItInTheSampleButTypingDoesNot)
{
    open<Form15>();
    input::choose(dialog().Combo1, "Verdana");
    EXPECT_EQ(dialog().Label4.Font().Name, "Verdana");
    // Only a choice from the list updates the sample label's font; typed text leaves the label on
    // the last chosen font.
    input::type(dialog().Combo1, "x");
    EXPECT_EQ(dialog().Label4.Font().Name, "Verdana");
}

TEST_F(TextLayerDialog, ATypedColourLastsUntilTheNextTick)
{
    open<Form15>();
    // The wait lets the first tick pass, so the typed colour survives until the build; the
    // following tick, 500 ms later, writes the mixer's #000000 back.
    wait(500);
    dialog().Text1.set_Text("#123456");
    build();
    expect_appended(layer("Times New Roman", "1", "#123456", "Your Text Enter Here"));
    wait(500);
    EXPECT_EQ(dialog().Text1.Text(), "#000000");
}

TEST_F(TextLayerDialog, AnEmptyFontListLeavesTheListEmptyAndTheTextInUse)
{
    // Emptying the main window's font list before opening leaves the dialog's list empty, yet the
    // combo's design text is still used as the face.
    main().Combo3.clear();
    open<Form15>();
    EXPECT_EQ(dialog().Combo1.ListCount(), 0);
    build();
    expect_appended(layer("Times New Roman", "1", "#000000", "Your Text Enter Here"));
}

TEST_F(TextLayerDialog, CancelClosesAndEnablesTheMainWindowAndReopeningStartsAfresh)
{
    open<Form15>();
    input::scroll(dialog().Slider1, 5);
    input::choose(dialog().Combo1, "Tahoma");
    input::click(dialog().Command2);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main().Enabled());
    // Nothing is kept from the closed instance: the size, font and sample return to their design
    // values and the list is filled again without duplicates.
    open<Form15>();
    EXPECT_EQ(dialog().Text3.Text(), "1");
    EXPECT_EQ(dialog().Combo1.Text(), "Times New Roman");
    EXPECT_EQ(dialog().Label4.Font().Name, "Times New Roman");
    EXPECT_EQ(items(dialog().Combo1), items(main().Combo3));
}

} // namespace
} // namespace editor::testing
