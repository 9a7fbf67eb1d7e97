/*
 * Checks colour_text, which writes red, green and blue as #RRGGBB with two upper-case hex digits
 * each, so 10 gives 0A. It takes three ints or one Rgb, and throws platform::Error for a component
 * outside 0 to 255.
 */
#include "platform/text/ColourText.h"

#include "platform/error/Error.h"

#include <gtest/gtest.h>

using namespace platform::text;

struct ColourCase {
    Rgb colour;
    const char* text;
};

constexpr ColourCase colour_cases[] = {
    { { 0, 0, 0 }, "#000000" },
    { { 10, 11, 12 }, "#0A0B0C" },
    { { 15, 16, 255 }, "#0F10FF" },
    { { 30, 45, 158 }, "#1E2D9E" },
    { { 255, 128, 0 }, "#FF8000" },
    { { 255, 255, 255 }, "#FFFFFF" },
};

TEST(ColourText, WritesTwoUpperCaseHexDigitsPerComponent)
{
    for (const auto& c : colour_cases) {
        EXPECT_EQ(colour_text(c.colour.red, c.colour.green, c.colour.blue), c.text);
        EXPECT_EQ(colour_text(c.colour), c.text);
    }
}

TEST(ColourText, AComponentOutsideTheByteRangeFails)
{
    EXPECT_THROW(colour_text(256, 0, 0), platform::Error);
    EXPECT_THROW(colour_text(0, -1, 0), platform::Error);
}
