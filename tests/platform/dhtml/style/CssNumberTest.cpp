/*
 * Checks that parse_css_number takes exactly one number followed directly by at most one unit, and
 * that is_css_length_unit accepts lower-case length units only.
 */
#include "platform/dhtml/style/CssNumber.h"

#include <gtest/gtest.h>

using namespace platform::dhtml;

TEST(CssNumber, ReadsNumberAndUnit)
{
    struct Case {
        const char* text;
        double value;
        const char* unit;
    };
    // The unit comes back in lower case, so "+.5PX" gives 0.5 and "px". An exponent belongs to the
    // number, so "1e2px" is 100 px.
    const Case cases[] = {
        { "5", 5, "" },
        { "-1.5em", -1.5, "em" },
        { "+.5PX", 0.5, "px" },
        { "50%", 50, "%" },
        { "1e2px", 100, "px" },
        { "1E-1", 0.1, "" },
        { "2e+1pt", 20, "pt" },
        { "3em", 3, "em" },
        { "3ex", 3, "ex" },
        { "0", 0, "" },
        { "7deg", 7, "deg" },
    };
    for (const auto& c : cases) {
        auto number = parse_css_number(c.text);
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(number->value, c.value) << c.text;
        EXPECT_EQ(number->unit, c.unit) << c.text;
    }
}

TEST(CssNumber, RefusesWhatIsNoSingleNumber)
{
    // "5." and "." need digits after the point, and "1e999", too large for a double, is refused.
    for (const char* text :
        { "", "px", "abc", "5.", ".", "-", "5 px", " 5", "5px5", "5%%", "--5", "5.5.5", "1e999", "5-px" })
        EXPECT_FALSE(parse_css_number(text)) << text;
}

TEST(CssNumber, KnowsTheLengthUnits)
{
    for (const char* unit : { "px", "em", "ex", "pt", "pc", "in", "cm", "mm", "rem", "vw" })
        EXPECT_TRUE(is_css_length_unit(unit)) << unit;
    for (const char* unit : { "", "%", "deg", "s", "PX" })
        EXPECT_FALSE(is_css_length_unit(unit)) << unit;
}
