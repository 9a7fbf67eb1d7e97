/*
 * Tests CssStyleDeclaration. Parsing turns a declaration list into canonical cssText: names are
 * upper-cased except custom properties, comments are dropped, and a later declaration replaces an
 * earlier one unless only the earlier one is important. The single-property setters and getters
 * the editor uses refuse bad values with an invalid_call error and leave the style as it was, and
 * on_change fires once after each put that succeeds. parse_cases drives both the parse and the
 * round-trip checks, and a random test checks that cssText read back in is unchanged.
 */
#include "platform/dhtml/style/CssStyleDeclaration.h"

#include "platform/error/Error.h"

#include <gtest/gtest.h>
#include <random>

using namespace platform::dhtml;

namespace {

// An input text and the cssText it should canonicalise to.
struct TextCase {
    const char* input;
    const char* css_text;
};

// CanonicalTextComesBackUnchanged feeds each css_text back in, so every expected text here must
// already be canonical.
const TextCase parse_cases[] = {
    { "", "" },
    { "color: red", "COLOR: red" },
    { "color:red;background:url(x.gif)", "COLOR: red; BACKGROUND: url(x.gif)" },
    { "  COLOR :  red  ;  ", "COLOR: red" },
    { "COLOR\n:\tred", "COLOR: red" },
    { ";;;color:red;;", "COLOR: red" },
    { "font-family: Times New Roman, serif", "FONT-FAMILY: Times New Roman, serif" },
    { "Font-Size: 12PT", "FONT-SIZE: 12PT" },
    // priorities
    { "color: red !important", "COLOR: red !important" },
    { "color: red ! IMPORTANT; width: 1px", "COLOR: red !important; WIDTH: 1px" },
    { "color: !important", "" },
    { "content: \"!important\"", "CONTENT: \"!important\"" },
    // comments
    { "color: red /* note */; width: 5px", "COLOR: red; WIDTH: 5px" },
    { "/* a; b: c */ color: red", "COLOR: red" },
    { "margin: 1px/**/2px", "MARGIN: 1px 2px" },
    { "color: red; /* never closed", "COLOR: red" },
    // strings and addresses holding semicolons
    { "font-family: \"a;b\", 'c;d'; color: red", "FONT-FAMILY: \"a;b\", 'c;d'; COLOR: red" },
    { "content: \"a\\\"; b\"; color: red", "CONTENT: \"a\\\"; b\"; COLOR: red" },
    { "background: url(data:image/png;base64,AAA=); color: red",
        "BACKGROUND: url(data:image/png;base64,AAA=); COLOR: red" },
    { "background: url('a;b.gif') no-repeat", "BACKGROUND: url('a;b.gif') no-repeat" },
    { "background: URL( \"a;b.gif\" )", "BACKGROUND: URL( \"a;b.gif\" )" },
    { "background:url(C:\\My Pictures\\a b.jpg)", "BACKGROUND: url(C:\\My Pictures\\a b.jpg)" },
    { "background:url()", "BACKGROUND: url()" },
    { "background: url(a\\)b.gif); color: red", "BACKGROUND: url(a\\)b.gif); COLOR: red" },
    { "background: myurl(a;b)", "BACKGROUND: myurl(a;b)" },
    { "filter: progid:DXImageTransform.Microsoft.Alpha(opacity=50); color: red",
        "FILTER: progid:DXImageTransform.Microsoft.Alpha(opacity=50); COLOR: red" },
    // what the end of the text leaves open is closed
    { "font-family: \"Times", "FONT-FAMILY: \"Times\"" },
    { "width: calc(1px + (2px", "WIDTH: calc(1px + (2px))" },
    { "background: url(x.gif", "BACKGROUND: url(x.gif)" },
    { "grid-area: [a", "GRID-AREA: [a]" },
    // malformed declarations are skipped up to their ';'
    { "color red; width: 5px", "WIDTH: 5px" },
    { "5px: x; color: red", "COLOR: red" },
    { ": red; color: blue", "COLOR: blue" },
    { "color:; width: 1px", "WIDTH: 1px" },
    { "color: \"abc\n; width: 1px", "WIDTH: 1px" },
    { "color: (a; b); width: 1px", "COLOR: (a; b); WIDTH: 1px" },
    { "a{b:c}; color: red", "COLOR: red" },
    { "@import url(x.css); color: red", "COLOR: red" },
    { "@media print { color: red } color: blue", "COLOR: blue" },
    { "color: red; }", "COLOR: red" },
    { "\xC3\xA9t\xC3\xA9: 1; color: red", "\xC3\xA9T\xC3\xA9: 1; COLOR: red" },
    { "content: \\\"x; color: red", "CONTENT: \\\"x; COLOR: red" },
    { "content: a\\;b; color: red", "CONTENT: a\\;b; COLOR: red" },
    { "content: a\\", "CONTENT: a" },
    { "content: a\\ ; color: red", "CONTENT: a; COLOR: red" },
    { "content: a\\\\; color: red", "CONTENT: a\\\\; COLOR: red" },
    { "background: url(x\\", "BACKGROUND: url(x)" },
    // names
    { "--Main-Color: red", "--Main-Color: red" },
    { "-ms-filter: x", "-MS-FILTER: x" },
    { "--: x; -5a: y; color: red", "COLOR: red" },
    // the later of two declarations wins, unless only the earlier is important
    { "color: red; color: blue", "COLOR: blue" },
    { "color: red; width: 1px; COLOR: blue", "WIDTH: 1px; COLOR: blue" },
    { "color: red !important; color: blue", "COLOR: red !important" },
    { "color: red !important; color: blue !important", "COLOR: blue !important" },
};

} // namespace

TEST(CssStyleDeclaration, ParsesDeclarationLists)
{
    for (const auto& c : parse_cases)
        EXPECT_EQ(CssStyleDeclaration(c.input).cssText(), c.css_text) << c.input;
}

// Goes through set_cssText rather than the constructor, so the setter's parse is checked against
// the same table; c.input is printed only to identify the failing row.
TEST(CssStyleDeclaration, CanonicalTextComesBackUnchanged)
{
    for (const auto& c : parse_cases) {
        CssStyleDeclaration style;
        style.set_cssText(c.css_text);
        EXPECT_EQ(style.cssText(), c.css_text) << c.input;
    }
}

// A canonical text must parse to itself. The fixed seed 7 builds the same 20000 texts, each of 0
// to 14 pieces, on every run, so a failure repeats.
TEST(CssStyleDeclaration, CssTextIsAFixedPointForAnyInput)
{
    // Texts built from the characters and words that steer the scanner.
    const std::vector<std::string> pieces = { "a", "color", "--x", "-", ":", ";", " ", "\n", "(", ")", "[", "]", "{",
        "}", "\"", "'", "\\", "/*", "*/", "!", "important", "@m", "url(", "5px", "\xC3\xA9" };
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string input;
        for (int n = std::uniform_int_distribution(0, 14)(random); n > 0; --n)
            input += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        // The first pass may drop or close things; only the second pass is required to change
        // nothing.
        std::string once = CssStyleDeclaration(input).cssText();
        // ASSERT stops at the first failing text and prints it, rather than reporting thousands.
        ASSERT_EQ(CssStyleDeclaration(once).cssText(), once) << "input: " << input;
    }
}

TEST(CssStyleDeclaration, SetCssTextReplacesTheWholeStyle)
{
    // Line-through and letter-spacing are set here so the test can show that set_cssText clears
    // them.
    CssStyleDeclaration style("color: red; text-decoration: line-through; letter-spacing: 5px");
    style.set_cssText("background:url(C:\\pics\\sky.jpg)");
    EXPECT_EQ(style.cssText(), "BACKGROUND: url(C:\\pics\\sky.jpg)");
    EXPECT_FALSE(style.textDecorationLineThrough());
    EXPECT_EQ(style.letterSpacing(), "");

    // The two literals join into "background:url()"; an empty url() is kept as written.
    style.set_cssText("background:url("
                      ")");
    EXPECT_EQ(style.cssText(), "BACKGROUND: url()");
    style.set_cssText("");
    EXPECT_EQ(style.cssText(), "");
}

namespace {

// One put on an empty style, through each single property.
struct PutCase {
    const char* property;
    // Read in this file as either an int or a std::string.
    StyleValue value;
    const char* css_text;
};

// Sends a property name to its setter. The colour setters take only text, so text() takes the
// string out and throws std::bad_variant_access if a row gives a colour a number. The other
// setters take the StyleValue whole. An unknown name fails the test, and FAIL returns from put
// only, so the caller goes on.
void put(CssStyleDeclaration& style, const std::string& property, const StyleValue& value)
{
    auto text = [&] { return std::get<std::string>(value); };
    if (property == "lineHeight")
        style.set_lineHeight(value);
    else if (property == "wordSpacing")
        style.set_wordSpacing(value);
    else if (property == "letterSpacing")
        style.set_letterSpacing(value);
    else if (property == "borderLeftColor")
        style.set_borderLeftColor(text());
    else if (property == "borderRightColor")
        style.set_borderRightColor(text());
    else if (property == "borderBottomColor")
        style.set_borderBottomColor(text());
    else if (property == "borderTopColor")
        style.set_borderTopColor(text());
    else if (property == "borderLeftWidth")
        style.set_borderLeftWidth(value);
    else if (property == "borderRightWidth")
        style.set_borderRightWidth(value);
    else if (property == "borderBottomWidth")
        style.set_borderBottomWidth(value);
    else if (property == "borderTopWidth")
        style.set_borderTopWidth(value);
    else
        FAIL() << "no property " << property;
}

// Mirrors put for reading; a name not matched earlier reads borderTopWidth.
std::string get(const CssStyleDeclaration& style, const std::string& property)
{
    if (property == "lineHeight")
        return style.lineHeight();
    if (property == "wordSpacing")
        return style.wordSpacing();
    if (property == "letterSpacing")
        return style.letterSpacing();
    if (property == "borderLeftColor")
        return style.borderLeftColor();
    if (property == "borderRightColor")
        return style.borderRightColor();
    if (property == "borderBottomColor")
        return style.borderBottomColor();
    if (property == "borderTopColor")
        return style.borderTopColor();
    if (property == "borderLeftWidth")
        return style.borderLeftWidth();
    if (property == "borderRightWidth")
        return style.borderRightWidth();
    if (property == "borderBottomWidth")
        return style.borderBottomWidth();
    return style.borderTopWidth();
}

// Renders a value for failure messages: ints bare and strings quoted, so 3 and "3" can be told
// apart.
std::string describe(const StyleValue& value)
{
    if (auto number = std::get_if<int>(&value))
        return std::to_string(*number);
    return '"' + std::get<std::string>(value) + '"';
}

// Each css_text is the one declaration the put should leave. Ints become pixels except for
// lineHeight, which stays unitless. Letter-spacing text without a unit is trimmed and given px, as
// " 2.5 " becomes 2.5px. Keywords and units keep the case they were given, as "Normal" and
// "1.5EM".
const PutCase accepted_puts[] = {
    // the line-spacing cycle passes 0 to 3, a multiplier
    { "lineHeight", 0, "LINE-HEIGHT: 0" },
    { "lineHeight", 3, "LINE-HEIGHT: 3" },
    { "lineHeight", "1.5", "LINE-HEIGHT: 1.5" },
    { "lineHeight", "normal", "LINE-HEIGHT: normal" },
    { "lineHeight", "150%", "LINE-HEIGHT: 150%" },
    { "lineHeight", "12pt", "LINE-HEIGHT: 12pt" },
    // word spacing arrives as a 16-bit whole number, negative ones included
    { "wordSpacing", 7, "WORD-SPACING: 7px" },
    { "wordSpacing", 0, "WORD-SPACING: 0px" },
    { "wordSpacing", -3, "WORD-SPACING: -3px" },
    { "wordSpacing", 32767, "WORD-SPACING: 32767px" },
    { "wordSpacing", "0.5em", "WORD-SPACING: 0.5em" },
    { "wordSpacing", "Normal", "WORD-SPACING: Normal" },
    // letter spacing arrives as typed; a number without unit is taken in pixels
    { "letterSpacing", "5", "LETTER-SPACING: 5px" },
    { "letterSpacing", "40", "LETTER-SPACING: 40px" },
    { "letterSpacing", "-2", "LETTER-SPACING: -2px" },
    { "letterSpacing", " 2.5 ", "LETTER-SPACING: 2.5px" },
    { "letterSpacing", "2px", "LETTER-SPACING: 2px" },
    { "letterSpacing", "-1px", "LETTER-SPACING: -1px" },
    { "letterSpacing", "1.5EM", "LETTER-SPACING: 1.5EM" },
    { "letterSpacing", "normal", "LETTER-SPACING: normal" },
    { "letterSpacing", "inherit", "LETTER-SPACING: inherit" },
    { "letterSpacing", 3, "LETTER-SPACING: 3px" },
    // border colours arrive as colour text, or whatever was typed into the box
    { "borderLeftColor", "#FF8000", "BORDER-LEFT-COLOR: #FF8000" },
    { "borderRightColor", "red", "BORDER-RIGHT-COLOR: red" },
    { "borderBottomColor", "RebeccaPurple", "BORDER-BOTTOM-COLOR: RebeccaPurple" },
    { "borderTopColor", "rgb(1, 2, 3)", "BORDER-TOP-COLOR: rgb(1, 2, 3)" },
    { "borderTopColor", " #abc ", "BORDER-TOP-COLOR: #abc" },
    // border widths arrive as 16-bit whole numbers
    { "borderLeftWidth", 12, "BORDER-LEFT-WIDTH: 12px" },
    { "borderRightWidth", 0, "BORDER-RIGHT-WIDTH: 0px" },
    { "borderBottomWidth", "thin", "BORDER-BOTTOM-WIDTH: thin" },
    { "borderTopWidth", "3pt", "BORDER-TOP-WIDTH: 3pt" },
    { "borderTopWidth", "4", "BORDER-TOP-WIDTH: 4px" },
};

// Values the setters must refuse: negative line heights and widths, percentages where only lengths
// are taken, a space or stray characters after the number, a trailing point, a comma as decimal
// mark, a keyword that belongs to another property (thin for letterSpacing, normal for a border
// width), and malformed colours.
const PutCase refused_puts[] = {
    { "lineHeight", "abc", "" },
    { "lineHeight", "-1", "" },
    { "lineHeight", -1, "" },
    { "lineHeight", "5deg", "" },
    { "lineHeight", "1.5.2", "" },
    { "wordSpacing", "abc", "" },
    { "wordSpacing", "10%", "" },
    { "letterSpacing", "abc", "" },
    { "letterSpacing", "5 px", "" },
    { "letterSpacing", "5px5", "" },
    { "letterSpacing", "px", "" },
    { "letterSpacing", "5.", "" },
    { "letterSpacing", "1,5", "" },
    { "letterSpacing", "thin", "" },
    { "borderLeftColor", "#GG0000", "" },
    { "borderRightColor", "notacolour", "" },
    { "borderBottomColor", "FF0000", "" },
    { "borderTopColor", "#12345", "" },
    { "borderLeftWidth", -1, "" },
    { "borderRightWidth", "-2px", "" },
    { "borderBottomWidth", "abc", "" },
    { "borderTopWidth", "10%", "" },
    { "borderTopWidth", "normal", "" },
};

} // namespace

TEST(CssStyleDeclaration, SinglePropertiesTakeWhatTheEditorPasses)
{
    for (const auto& c : accepted_puts) {
        CssStyleDeclaration style;
        put(style, c.property, c.value);
        EXPECT_EQ(style.cssText(), c.css_text) << c.property << " := " << describe(c.value);
        // The read-back value is cut from css_text after the first ": ", so "BORDER-LEFT-WIDTH:
        // 12px" expects "12px".
        std::string expected_value = c.css_text;
        EXPECT_EQ(get(style, c.property), expected_value.substr(expected_value.find(": ") + 2)) << c.property;
    }
}

TEST(CssStyleDeclaration, RefusedValuesRaiseAndLeaveTheStyleAsItWas)
{
    // Each row starts from "color: red" with a counter hooked up, so a partial write or a stray
    // notification would show.
    for (const auto& c : refused_puts) {
        CssStyleDeclaration style("color: red");
        int changes = 0;
        style.set_on_change([&] { ++changes; });
        try {
            put(style, c.property, c.value);
            // ADD_FAILURE rather than FAIL, so one accepted value does not skip the remaining
            // rows.
            ADD_FAILURE() << c.property << " := " << describe(c.value) << " was accepted";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::error_number::invalid_call) << c.property;
            EXPECT_EQ(e.description(), "Invalid procedure call or argument");
            // The source names the property as the caller wrote it, for example
            // "style.lineHeight".
            EXPECT_EQ(e.source(), "style." + std::string(c.property));
        }
        EXPECT_EQ(style.cssText(), "COLOR: red") << c.property << " := " << describe(c.value);
        EXPECT_EQ(changes, 0);
    }
}

// An empty or blank text removes the property instead of being refused. Removing a property that
// is absent, as lineHeight below, leaves the text as it was.
TEST(CssStyleDeclaration, AnEmptyTextRemovesTheProperty)
{
    CssStyleDeclaration style("letter-spacing: 5px; color: red; border-top-color: red; border-top-width: 2px");
    style.set_letterSpacing("");
    style.set_borderTopColor("");
    style.set_borderTopWidth("  ");
    EXPECT_EQ(style.cssText(), "COLOR: red");
    style.set_lineHeight(""); // nothing to remove
    EXPECT_EQ(style.cssText(), "COLOR: red");
}

// The new value takes the old declaration's position, and the put drops the old !important, so
// "line-height: 1 !important" becomes "LINE-HEIGHT: 2".
TEST(CssStyleDeclaration, APutKeepsThePlaceOfTheOldValue)
{
    CssStyleDeclaration style("color: red; line-height: 1 !important; word-spacing: 2px; letter-spacing: 1px");
    style.set_lineHeight(2);
    style.set_wordSpacing(4);
    EXPECT_EQ(style.cssText(), "COLOR: red; LINE-HEIGHT: 2; WORD-SPACING: 4px; LETTER-SPACING: 1px");
}

// When a shorthand written later covers the property, the old longhand is removed and the new one
// is appended after the shorthand so that it wins. A longhand already after the shorthand, or a
// shorthand for another side (border-right) or another part (border-width), leaves it in place.
TEST(CssStyleDeclaration, APutGoesAfterAShorthandThatWouldOverrideIt)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        { "border-left-color: red; border: 1px solid blue", "BORDER: 1px solid blue; BORDER-LEFT-COLOR: green" },
        { "border-left-color: red; border-left: 1px solid", "BORDER-LEFT: 1px solid; BORDER-LEFT-COLOR: green" },
        { "border-left-color: red; border-color: blue", "BORDER-COLOR: blue; BORDER-LEFT-COLOR: green" },
        { "border: 1px solid; border-left-color: red", "BORDER: 1px solid; BORDER-LEFT-COLOR: green" },
        { "border-left-color: red; border-right: 1px", "BORDER-LEFT-COLOR: green; BORDER-RIGHT: 1px" },
        { "border-left-color: red; border-width: 1px", "BORDER-LEFT-COLOR: green; BORDER-WIDTH: 1px" },
    };
    for (const auto& c : cases) {
        CssStyleDeclaration style(c.before);
        style.set_borderLeftColor("green");
        EXPECT_EQ(style.cssText(), c.after) << c.before;
    }

    // The same rule holds for font over line-height and for border-width over border-top-width.
    CssStyleDeclaration font("line-height: 1; font: 12px Arial");
    font.set_lineHeight(2);
    EXPECT_EQ(font.cssText(), "FONT: 12px Arial; LINE-HEIGHT: 2");
    CssStyleDeclaration widths("border-top-width: 1px; border-width: 3px");
    widths.set_borderTopWidth(5);
    EXPECT_EQ(widths.cssText(), "BORDER-WIDTH: 3px; BORDER-TOP-WIDTH: 5px");
}

// Getters read through shorthands, and the last declaration wins. Border sides follow CSS order:
// one value sets all four; two set top and bottom, then left and right; three set top, then left
// and right, then bottom; the fourth of four is left. Too many values, or a shorthand without that
// part, read as "", and a font without /line-height reads as normal.
TEST(CssStyleDeclaration, SinglePropertiesReadTheShorthandsThatSetThem)
{
    struct Case {
        const char* css_text;
        const char* property;
        const char* value;
    };
    const Case cases[] = {
        { "border: 1px solid red", "borderLeftColor", "red" },
        { "border: 1px solid red", "borderTopWidth", "1px" },
        { "border: thick dashed", "borderBottomWidth", "thick" },
        { "border: dashed", "borderRightColor", "" },
        { "border: 0 none", "borderRightWidth", "0" },
        { "border-left: #00F 2pt dotted", "borderLeftColor", "#00F" },
        { "border-left: #00F 2pt dotted", "borderLeftWidth", "2pt" },
        { "border-left: #00F 2pt dotted", "borderRightColor", "" },
        { "border-color: red", "borderBottomColor", "red" },
        { "border-color: red green", "borderLeftColor", "green" },
        { "border-color: red green", "borderBottomColor", "red" },
        { "border-color: red green blue", "borderBottomColor", "blue" },
        { "border-color: red green blue", "borderLeftColor", "green" },
        { "border-width: 1px 2px 3px 4px", "borderLeftWidth", "4px" },
        { "border-width: 1px 2px 3px 4px", "borderTopWidth", "1px" },
        { "border-width: 1px 2px 3px 4px 5px", "borderTopWidth", "" },
        { "border-color: rgb(1, 2, 3) red", "borderTopColor", "rgb(1, 2, 3)" },
        { "border-left-color: red; border: blue", "borderLeftColor", "blue" },
        { "border: blue; border-left-color: red", "borderLeftColor", "red" },
        { "font: bold 12px/1.5 Arial", "lineHeight", "1.5" },
        { "font: 12px Arial", "lineHeight", "normal" },
        { "line-height: 2; font: 12px Arial", "lineHeight", "normal" },
        { "font: 12px Arial; line-height: 2", "lineHeight", "2" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(get(CssStyleDeclaration(c.css_text), c.property), c.value) << c.css_text << " " << c.property;
}

TEST(CssStyleDeclaration, DecorationTogglesAddAndRemoveTheirKeywordOnly)
{
    struct Step {
        bool line_through; // which toggle
        bool on;
        const char* css_text;
    };
    // Switching a keyword on twice leaves one copy; switching off the last keyword removes the
    // whole declaration.
    const Step steps[] = {
        { true, true, "TEXT-DECORATION: line-through" },
        { false, true, "TEXT-DECORATION: line-through overline" },
        { false, true, "TEXT-DECORATION: line-through overline" },
        { true, false, "TEXT-DECORATION: overline" },
        { false, false, "" },
        { false, false, "" },
    };
    CssStyleDeclaration style;
    for (const auto& s : steps) {
        if (s.line_through)
            style.set_textDecorationLineThrough(s.on);
        else
            style.set_textDecorationOverline(s.on);
        EXPECT_EQ(style.cssText(), s.css_text);
        EXPECT_EQ(s.line_through ? style.textDecorationLineThrough() : style.textDecorationOverline(), s.on);
    }

    struct Case {
        const char* before;
        const char* after; // after switching the overline on
    };
    // Switching on replaces none and inherit, lower-cases a keyword already present and drops
    // !important. An existing declaration keeps its place, and a new one goes at the end.
    const Case cases[] = {
        { "text-decoration: underline", "TEXT-DECORATION: underline overline" },
        { "text-decoration: none", "TEXT-DECORATION: overline" },
        { "text-decoration: inherit", "TEXT-DECORATION: overline" },
        { "text-decoration: OVERLINE", "TEXT-DECORATION: overline" },
        { "text-decoration: underline !important; color: red", "TEXT-DECORATION: underline overline; COLOR: red" },
        { "color: red", "COLOR: red; TEXT-DECORATION: overline" },
    };
    for (const auto& c : cases) {
        CssStyleDeclaration switched(c.before);
        switched.set_textDecorationOverline(true);
        EXPECT_EQ(switched.cssText(), c.after) << c.before;
    }

    // Keywords are matched in any case; a keyword that stays keeps its spelling, as Underline
    // below.
    CssStyleDeclaration read("text-decoration: Underline Line-Through");
    EXPECT_TRUE(read.textDecorationLineThrough());
    EXPECT_FALSE(read.textDecorationOverline());
    read.set_textDecorationLineThrough(false);
    EXPECT_EQ(read.cssText(), "TEXT-DECORATION: Underline");
}

// on_change fires after each put that succeeds, even one that changes nothing (removing an absent
// letterSpacing, setting the same lineHeight again), and sees the new text. A refused put fires
// nothing.
TEST(CssStyleDeclaration, EverySuccessfulPutNotifiesAfterTheChange)
{
    CssStyleDeclaration style("color: red"); // reading the attribute is no put
    std::vector<std::string> seen;
    style.set_on_change([&] { seen.push_back(style.cssText()); });

    style.set_lineHeight(1);
    style.set_textDecorationOverline(true);
    style.set_letterSpacing("");
    style.set_lineHeight(1); // the same value again is still a put
    style.set_cssText("width: 1px");
    EXPECT_THROW(style.set_borderLeftWidth(-1), platform::Error);

    const std::vector<std::string> expected = {
        "COLOR: red; LINE-HEIGHT: 1",
        "COLOR: red; LINE-HEIGHT: 1; TEXT-DECORATION: overline",
        "COLOR: red; LINE-HEIGHT: 1; TEXT-DECORATION: overline",
        "COLOR: red; LINE-HEIGHT: 1; TEXT-DECORATION: overline",
        "WIDTH: 1px",
    };
    EXPECT_EQ(seen, expected);
}

// Four colours, then four widths, give eight notifications. Each longhand is appended in call
// order after border-style, which sets neither colour nor width, so nothing moves.
TEST(CssStyleDeclaration, PageBorderBuildSetsColoursThenWidths)
{
    CssStyleDeclaration style("border-style: solid");
    std::vector<std::string> seen;
    style.set_on_change([&] { seen.push_back(style.cssText()); });

    style.set_borderLeftColor("#1E2D9E");
    style.set_borderRightColor("#1E2D9E");
    style.set_borderBottomColor("#1E2D9E");
    style.set_borderTopColor("#1E2D9E");
    // Calls each width setter through a member pointer, with 12 passed as an int.
    for (auto setter : { &CssStyleDeclaration::set_borderLeftWidth, &CssStyleDeclaration::set_borderRightWidth,
             &CssStyleDeclaration::set_borderBottomWidth, &CssStyleDeclaration::set_borderTopWidth })
        (style.*setter)(12);

    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(style.cssText(),
        "BORDER-STYLE: solid; BORDER-LEFT-COLOR: #1E2D9E; BORDER-RIGHT-COLOR: #1E2D9E; "
        "BORDER-BOTTOM-COLOR: #1E2D9E; BORDER-TOP-COLOR: #1E2D9E; BORDER-LEFT-WIDTH: 12px; "
        "BORDER-RIGHT-WIDTH: 12px; BORDER-BOTTOM-WIDTH: 12px; BORDER-TOP-WIDTH: 12px");
}
