/*
 * Checks the style commands that work on the design view's body: two text decoration toggles, the
 * line spacing cycle, the letter and word spacing prompts, a background picture, a character
 * counter and the body event handlers. Each test starts the editor with a one-paragraph body and
 * an emptied transcript, then clicks a toolbar button or runs a menu item and reads back the
 * body's inline style. Answers to prompts and file dialogs are queued on the backend before the
 * command runs, and the prompts it asked are read back as transcript lines. Most of these commands
 * are expected to leave the focus in the design view and to leave the code view's text alone.
 */
#include "EditorFixture.h"
#include "platform/dhtml/ElementStyle.h"
#include "platform/forms/UserInput.h"
#include "tests/support/UserLocale.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;

class StyleCommands : public EditorTest {
protected:
    void SetUp() override
    {
        start();
        body().set_innerHTML("<p>start</p>");
        // The transcript is emptied after setup, so prompts() returns only what the test itself
        // causes.
        take_transcript();
    }
    platform::dhtml::Element& body() { return *main().DHTMLEdit1.DOM().body(); }
    platform::dhtml::ElementStyle style() { return body().style(); }
    // The ASSERT ends only this helper and not the calling test; it fails when the input layer
    // refuses the click or the menu choice.
    void click(std::string_view button) { ASSERT_TRUE(input::click(main().button(button))); }
    void run(std::string_view item) { ASSERT_TRUE(input::menu(main().menu_item(item))); }
    // The prompts asked since the last call, as their transcript lines.
    std::vector<std::string> prompts() { return take_transcript(); }
};

TEST_F(StyleCommands, DecorationTogglesFollowTheirOwnFlagAndFocusTheDesignView)
{
    // Pairs each button with the style getter it flips, which is called through a member pointer.
    struct Toggle {
        std::string_view button;
        bool (platform::dhtml::CssStyleDeclaration::*shown)() const;
        std::string_view css;
    };
    for (Toggle toggle : { Toggle { "Command42", &platform::dhtml::CssStyleDeclaration::textDecorationLineThrough,
                               "text-decoration: line-through" },
             Toggle { "Command43", &platform::dhtml::CssStyleDeclaration::textDecorationOverline,
                 "text-decoration: overline" } }) {
        // The element shows the decoration already: the first click still sets it.
        style().set_cssText(toggle.css);
        // Each toggle follows its own flag and not the style it finds: three clicks give true,
        // false, true, even though the style already showed the decoration. The code view gets the
        // focus before every click to show that the command moves it to the design view.
        for (bool expected : { true, false, true }) {
            input::focus(main().Text4);
            click(toggle.button);
            EXPECT_EQ((style().*toggle.shown)(), expected) << toggle.button;
            EXPECT_TRUE(main().DHTMLEdit1.has_focus()) << toggle.button;
        }
    }
}

TEST_F(StyleCommands, LineSpacingCyclesThroughFourValuesAndAPause)
{
    // Each click steps the line height; the 3 that appears twice is the pause before it wraps back
    // to 0.
    for (std::string_view expected : { "0", "1", "2", "3", "3", "0" }) {
        click("Command44");
        EXPECT_EQ(style().lineHeight(), expected);
    }
    // After the loop has left 0, this menu item leaves 1 and focuses the design view too.
    run("zcz675");
    EXPECT_EQ(style().lineHeight(), "1");
    EXPECT_TRUE(main().DHTMLEdit1.has_focus());
}

struct SpacingCase {
    std::string_view name;
    // Queued in order; a command takes one answer for each prompt it shows.
    std::vector<std::optional<std::string>> answers; // nullopt: Cancel
    // How many times the prompt is expected to appear.
    std::size_t prompts;
    // The inline spacing expected afterwards, which is empty when none is set.
    std::string_view spacing;
};

std::ostream& operator<<(std::ostream& out, const SpacingCase& test)
{
    return out << test.name;
}

class LetterSpacing : public StyleCommands, public ::testing::WithParamInterface<SpacingCase> { };

TEST_P(LetterSpacing, AsksAgainOnlyForNoNumberOrAboveTen)
{
    for (const auto& answer : GetParam().answers)
        backend().queue_input(answer);
    click("Command46");
    std::vector<std::string> asked = prompts();
    // The count catches a command that asks too often or too seldom.
    ASSERT_EQ(asked.size(), GetParam().prompts);
    for (const std::string& line : asked)
        EXPECT_EQ(line.rfind("input \"HTML Editor\" \"Type Letter Spacing in Number 1-10\" -> ", 0), 0u) << line;
    EXPECT_EQ(style().letterSpacing(), GetParam().spacing);
    EXPECT_TRUE(main().DHTMLEdit1.has_focus());
}

// Numbers up to 10 are taken at once, negatives included. Above 10, or with no number or Cancel,
// it asks once more and takes the second answer without a range check: 15 and then 40 gives 40px.
// An empty or non-numeric second answer leaves no spacing.
INSTANTIATE_TEST_SUITE_P(Answers, LetterSpacing,
    ::testing::Values(SpacingCase { "five", { "5" }, 1, "5px" }, SpacingCase { "ten", { "10" }, 1, "10px" },
        SpacingCase { "negative", { "-2" }, 1, "-2px" },
        SpacingCase { "above_ten_then_forty", { "15", "40" }, 2, "40px" },
        SpacingCase { "above_ten_then_empty", { "15", "" }, 2, "" },
        SpacingCase { "no_number_then_three", { "5px", "3" }, 2, "3px" },
        SpacingCase { "cancel_then_two", { std::nullopt, "2" }, 2, "2px" },
        SpacingCase { "above_ten_then_refused", { "15", "wide" }, 2, "" }),
    [](const auto& info) { return std::string(info.param.name); });

class WordSpacing : public StyleCommands, public ::testing::WithParamInterface<SpacingCase> { };

TEST_P(WordSpacing, RoundsToAWholeNumberAndAsksAgainAboveTen)
{
    for (const auto& answer : GetParam().answers)
        backend().queue_input(answer);
    click("Command47");
    std::vector<std::string> asked = prompts();
    ASSERT_EQ(asked.size(), GetParam().prompts);
    // The first prompt and the repeat carry different titles, so each line is checked against its
    // own.
    EXPECT_EQ(asked[0].rfind("input \"HTML Editor\" \"Type Word spacing Number\" -> ", 0), 0u) << asked[0];
    if (asked.size() == 2) {
        EXPECT_EQ(asked[1].rfind("input \"Brenix HTML Editor\" \"Type Word spacing Number\" -> ", 0), 0u) << asked[1];
    }
    EXPECT_EQ(style().wordSpacing(), GetParam().spacing);
    EXPECT_TRUE(main().DHTMLEdit1.has_focus());
}

// Here Cancel, a non-number or an out-of-range 40000 give 0px without a second prompt. 10.5 rounds
// to 10 and 11.5 to 12, halves going to the even number. 11.5 is above ten, so it asks again, and
// the non-number given then keeps 12px; after 15, Cancel keeps 15px.
INSTANTIATE_TEST_SUITE_P(Answers, WordSpacing,
    ::testing::Values(SpacingCase { "seven", { "7" }, 1, "7px" }, SpacingCase { "cancel", { std::nullopt }, 1, "0px" },
        SpacingCase { "no_number", { "wide" }, 1, "0px" }, SpacingCase { "negative", { "-3" }, 1, "-3px" },
        SpacingCase { "half_to_even_down", { "10.5" }, 1, "10px" },
        SpacingCase { "above_ten_then_four", { "15", "4" }, 2, "4px" },
        SpacingCase { "above_ten_then_cancel", { "15", std::nullopt }, 2, "15px" },
        SpacingCase { "half_to_even_up_then_no_number", { "11.5", "x" }, 2, "12px" },
        SpacingCase { "out_of_range", { "40000" }, 1, "0px" }),
    [](const auto& info) { return std::string(info.param.name); });

// The spacing answers are numbers in the user's format: a comma is the decimal
// sign in German, where "9,5" is a number up to 10 and "3,5" rounds to 4.
TEST_F(StyleCommands, SpacingAnswersAreReadWithTheUsersDecimalSign)
{
    // The test is skipped rather than failed when the German locale is missing.
    if (!tessary_test::UserLocale::installed("de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (test.sh generates it)";
    for (const char* locale : { "C", "de_DE.UTF-8" }) {
        tessary_test::UserLocale user(locale);
        const bool german = locale != std::string_view("C");
        // In C the comma makes "9,5" no number, so letter spacing asks again and gets "1". In
        // German "9,5" reads as 9.5, which is within range, so there is one prompt and the "1" is
        // never queued.
        backend().queue_input("9,5");
        if (!german)
            backend().queue_input("1");
        click("Command46");
        EXPECT_EQ(prompts().size(), german ? 1u : 2u) << locale;
        // "3,5" is 3.5 in German and rounds half to even to 4px; in C it is no number and gives
        // 0px.
        backend().queue_input("3,5");
        click("Command47");
        // Discards the word spacing prompt, so the next pass counts only its own prompts.
        prompts();
        EXPECT_EQ(style().wordSpacing(), german ? "4px" : "0px") << locale;
    }
}

TEST_F(StyleCommands, BackgroundMapReplacesTheWholeInlineStyleButNotTheToggleFlags)
{
    click("Command42");
    click("Command47"); // answered by nothing: 0
    ASSERT_TRUE(style().textDecorationLineThrough());
    backend().queue_file("C:\\pictures\\sky.jpg");
    run("duyeey7");
    // The whole cssText is replaced, so the line-through is gone from the style although the
    // toggle's flag was left as it was.
    EXPECT_EQ(style().cssText(), "BACKGROUND: url(C:\\pictures\\sky.jpg)");
    EXPECT_EQ(main().csl.Filter(), "Supported Image Files|*.jpg;*.jpeg;*.bmp");
    // The flag still stands at True: the next click sets False.
    click("Command42");
    EXPECT_FALSE(style().textDecorationLineThrough());
    // The transcript doubles backslashes inside its quoted strings.
    EXPECT_EQ(prompts().back(), "dialog open \"Select an Image...\" -> \"C:\\\\pictures\\\\sky.jpg\"");
}

TEST_F(StyleCommands, BackgroundMapCancelledTakesWhatTheDialogKept)
{
    backend().queue_file(std::nullopt);
    run("duyeey7");
    // A first cancel leaves url() with an empty path. Once edtyet5 has chosen main.css, a
    // cancelled pick takes that name, which the dialog has kept.
    EXPECT_EQ(style().cssText(), "BACKGROUND: url()");
    write_native(native("C:\\site\\main.css"), "");
    backend().queue_file("C:\\site\\main.css");
    run("edtyet5");
    backend().queue_file(std::nullopt);
    run("duyeey7");
    EXPECT_EQ(style().cssText(), "BACKGROUND: url(C:\\site\\main.css)");
}

TEST_F(StyleCommands, CharacterCounterCountsCharactersOfTheText)
{
    body().set_innerHTML("");
    run("yety");
    // h, é (two UTF-8 bytes), l, l, o, a space and w make 7, so characters are counted and not
    // bytes; the tags and the comment do not count.
    body().set_innerHTML("<p>h\xC3\xA9llo <b>w</b></p><!-- not text -->");
    run("yety");
    EXPECT_EQ(prompts(),
        (std::vector<std::string> { "msgbox \"Brenix HTML Editor\" \"0 Characters.\" ok information -> ok",
            "msgbox \"Brenix HTML Editor\" \"7 Characters.\" ok information -> ok" }));
}

TEST_F(StyleCommands, BodyEventsSetTheirPropertyUnlessTheAnswerIsEmpty)
{
    struct BodyEventCase {
        std::string_view item;
        std::string (platform::dhtml::Element::*property)() const;
    };
    using platform::dhtml::Element;
    for (BodyEventCase test :
        { BodyEventCase { "jhhrfyj5", &Element::onclick }, BodyEventCase { "fghxdfthy6", &Element::ondblclick },
            BodyEventCase { "rtye6e56e56yey", &Element::onkeypress }, BodyEventCase { "fgye5y", &Element::onmousemove },
            BodyEventCase { "drtser4we5", &Element::onmouseout } }) {
        // For each item, a text sets the handler, while Cancel and an empty answer both leave it
        // as it was. A lone space is not empty, so it replaces the handler.
        backend().queue_input("alert('one')");
        run(test.item);
        EXPECT_EQ((body().*test.property)(), "alert('one')") << test.item;
        backend().queue_input(std::nullopt);
        run(test.item);
        backend().queue_input("");
        run(test.item);
        EXPECT_EQ((body().*test.property)(), "alert('one')") << test.item;
        backend().queue_input(" ");
        run(test.item);
        EXPECT_EQ((body().*test.property)(), " ") << test.item;
        // front() is the first of the four prompts, the one answered with the text.
        EXPECT_EQ(prompts().front(), "input \"Body Event\" \"Add HTML Body Event.\" -> \"alert('one')\"");
    }
}

TEST_F(StyleCommands, NoneOfThemTouchesTheCodeView)
{
    // An answer is queued for the prompts these commands raise, and a cancel for the file dialog,
    // so none of them waits on input.
    backend().queue_input("x()");
    backend().queue_input("3");
    backend().queue_input("4");
    backend().queue_file(std::nullopt);
    for (std::string_view button : { "Command42", "Command43", "Command44", "Command46", "Command47" }) {
        // The code view has the focus and fresh text before each command, so any write to it would
        // show.
        input::focus(main().Text4);
        main().Text4.set_Text("typed");
        click(button);
        EXPECT_EQ(main().Text4.Text(), "typed") << button;
    }
    for (std::string_view item : { "jhhrfyj5", "duyeey7", "yety" }) {
        input::focus(main().Text4);
        main().Text4.set_Text("typed");
        run(item);
        EXPECT_EQ(main().Text4.Text(), "typed") << item;
    }
}

} // namespace
} // namespace editor::testing
