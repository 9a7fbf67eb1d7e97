/*
 * Tests bankers_round, which rounds halves to the even neighbour, and round_to_int16 and
 * round_to_int32. These round the same way, then throw platform::Error with the overflow number
 * when the result falls outside their signed range or the input is NaN or infinite.
 */
#include "platform/text/Rounding.h"

#include "platform/error/Error.h"

#include <gtest/gtest.h>
#include <limits>

using namespace platform::text;

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        double rounded;
    };
    const Case cases[] = {
        { 10.5, 10 },
        { 11.5, 12 },
        { 2.5, 2 },
        { 3.5, 4 },
        { 0.5, 0 },
        { 1.5, 2 },
        { -0.5, 0 },
        { -1.5, -2 },
        { -2.5, -2 },
        { 2.4999, 2 },
        { 2.5001, 3 },
        { -2.6, -3 },
        { 7, 7 },
        { 4503599627370497.0, 4503599627370497.0 },
        { 1e300, 1e300 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bankers_round(c.value), c.rounded) << c.value;
        // The integer forms are checked only where the rounded value fits their range, because
        // outside it they throw.
        if (c.rounded >= -32768 && c.rounded <= 32767) {
            EXPECT_EQ(round_to_int16(c.value), c.rounded) << c.value;
        }
        if (c.rounded >= -2147483648.0 && c.rounded <= 2147483647.0) {
            EXPECT_EQ(round_to_int32(c.value), c.rounded) << c.value;
        }
    }
}

TEST(Rounding, SixteenBitRangeEdges)
{
    EXPECT_EQ(round_to_int16(32767.4), 32767);
    EXPECT_EQ(round_to_int16(-32768.5), -32768); // the even neighbour lies inside
    EXPECT_EQ(round_to_int16(-32768.49), -32768);
    // 32767.5 rounds to the even 32768, just past the range, and -32768.51 rounds to -32769, so
    // both throw.
    for (double value : { 32767.5, 32768.0, 40000.0, -32768.51, -32769.0, 1e300,
             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() }) {
        try {
            round_to_int16(value);
            ADD_FAILURE() << value << " gave no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::error_number::overflow) << value;
            EXPECT_EQ(e.description(), "Overflow");
        }
    }
}

TEST(Rounding, ThirtyTwoBitRangeEdges)
{
    EXPECT_EQ(round_to_int32(2147483647.0), 2147483647);
    // -2147483648.5 rounds to the even -2147483648, the lowest int32. 40000.5 rounds to the even
    // 40000, which round_to_int16 could not hold.
    EXPECT_EQ(round_to_int32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(round_to_int32(40000.5), 40000);
    for (double value : { 2147483647.5, 2147483648.0, -2147483648.51, std::numeric_limits<double>::quiet_NaN() })
        EXPECT_THROW(round_to_int32(value), platform::Error) << value;
}
