/*
 * Tests number_text_value, which reads the number at the start of a text; parse_number, which
 * accepts only a text that is wholly a number; and number_text, which writes a double as text.
 * Both readers take decimal and exponent forms as well as &H hexadecimal and &O octal. Past the
 * double range they throw platform::Error with the overflow number, while underflow gives 0.
 * number_text throws for infinity and NaN, and its output reads back to the same value.
 */
#include "platform/text/NumberText.h"

#include "platform/error/Error.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace platform::text;

TEST(NumberText, ReadsTheNumberAtTheStart)
{
    struct Case {
        const char* text;
        double value;
    };
    // Blanks, tabs and newlines are skipped even inside the number, so '1 2\t3\n4' gives 1234, but
    // a leading carriage return gives 0. A sign may be followed by blanks but not by another sign
    // or by &H. An incomplete exponent such as 1e+ is dropped, leaving 1, and &o78 stops at the 8,
    // giving 7.
    const Case cases[] = {
        { "3px", 3 },
        { "", 0 },
        { "abc", 0 },
        { "12", 12 },
        { "  12  ", 12 },
        { "1 2\t3\n4", 1234 },
        { "+7", 7 },
        { "-7", -7 },
        { "- 7", -7 },
        { "--7", 0 },
        { "+-7", 0 },
        { "2.5", 2.5 },
        { ".5", 0.5 },
        { "-.5", -0.5 },
        { "5.", 5 },
        { ".", 0 },
        { "-", 0 },
        { "1.2.3", 1.2 },
        { "1,5", 1 },
        { "1e3", 1000 },
        { "1.5E+2", 150 },
        { "25e-1px", 2.5 },
        { "1e", 1 },
        { "1e+", 1 },
        { "1ex", 1 },
        { "e5", 0 },
        { "12\r\n", 12 },
        { "\r12", 0 },
        { "&HFF", 255 },
        { "&hff", 255 },
        { "&H1F px", 31 },
        { "& H 1 0", 16 },
        { "&HFFFF", 65535 },
        { "&H", 0 },
        { "&HG", 0 },
        { "&O17", 15 },
        { "&o78", 7 },
        { "&17", 0 },
        { "-&H10", 0 },
        { "1e-400", 0 },
        { "0.000e999", 0 },
        { "00012", 12 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_text_value(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, NegativeZeroReadsAsZero)
{
    // A minus applied to zero must not give negative zero.
    EXPECT_FALSE(std::signbit(number_text_value("-0")));
    EXPECT_FALSE(std::signbit(number_text_value("-0.0e5")));
}

TEST(NumberText, ANumberBeyondDoubleOverflows)
{
    // Positive, negative and absurdly long exponents all must throw with number overflow and
    // description Overflow.
    for (const char* text : { "1e309", "-1e400", "1e99999999999999999999" }) {
        try {
            number_text_value(text);
            ADD_FAILURE() << text << " gave no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::error_number::overflow) << text;
            EXPECT_EQ(e.description(), "Overflow");
        }
    }
}

TEST(NumberText, ParsesOnlyAWholeTextThatIsANumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case numbers[] = {
        { "5", 5 },
        { " 15 ", 15 },
        { "\t-3\t", -3 },
        { "+7", 7 },
        { "10.5", 10.5 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "1e3", 1000 },
        { "2.5E-1", 0.25 },
        { "&HFF", 255 },
        { "&o17", 15 },
        { "-0", 0 },
    };
    for (const auto& c : numbers)
        EXPECT_EQ(parse_number(c.text), c.value) << '"' << c.text << '"';

    // Anything left over makes parse_number give nullopt, including a trailing newline, an inner
    // blank or a blank after the sign, where number_text_value would still read a number.
    for (const char* text : { "", " ", "5px", "abc", "1 2", "1,5", "--1", "+", ".", "1e", "1e+", "1.2.3", "&H", "&HG",
             "&O8", "&17", "12\n", "- 1" })
        EXPECT_EQ(parse_number(text), std::nullopt) << '"' << text << '"';

    // A whole-text number that overflows throws rather than giving nullopt.
    EXPECT_THROW(parse_number("1e400"), platform::Error);
}

TEST(NumberText, WritesWholeNumbersWithoutPointOrBlank)
{
    struct Case {
        double value;
        const char* text;
    };
    // Integers of up to 15 digits print in full. From 1e15 on, the form is E with a sign and at
    // least two exponent digits, so 1e-7 gives 1E-07. Fractions take as many digits as reading
    // back needs, so 1/3 gives sixteen threes.
    const Case cases[] = {
        { 0, "0" },
        { -0.0, "0" },
        { 3, "3" },
        { -12, "-12" },
        { 100000, "100000" },
        { 32768, "32768" },
        { 999999999999999, "999999999999999" },
        { 1e15, "1E+15" },
        { 1e20, "1E+20" },
        { 2.5, "2.5" },
        { -0.5, "-0.5" },
        { 0.1, "0.1" },
        { 1.0 / 3, "0.3333333333333333" },
        { 1e-7, "1E-07" },
        { 1234.5678, "1234.5678" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, WrittenTextReadsBackToTheSameValue)
{
    // 5e-324, the smallest subnormal double, must survive the round trip too.
    for (double value : { 0.1, 1.0 / 3, -2.75, 1e20, 1e-7, 123456.789, 6.02214076e23, 5e-324 })
        EXPECT_EQ(number_text_value(number_text(value)), value) << number_text(value);
}

TEST(NumberText, WritingInfinityOrNanFails)
{
    EXPECT_THROW(number_text(std::numeric_limits<double>::infinity()), platform::Error);
    EXPECT_THROW(number_text(std::numeric_limits<double>::quiet_NaN()), platform::Error);
}

TEST(NumberText, ParseNumberTakesTheDecimalSignItIsGiven)
{
    // parse_number takes an optional decimal sign. Given a comma, it refuses the point; given
    // none, it uses the point and refuses the comma.
    EXPECT_EQ(parse_number("2,5", ","), 2.5);
    EXPECT_EQ(parse_number(" -10,5 ", ","), -10.5);
    EXPECT_EQ(parse_number("7", ","), 7.0);
    EXPECT_EQ(parse_number("2.5", ","), std::nullopt);
    EXPECT_EQ(parse_number("2,5"), std::nullopt);
    EXPECT_EQ(parse_number("2.5", "."), 2.5);
}
