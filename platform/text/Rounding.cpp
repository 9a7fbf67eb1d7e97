/*
 * Banker's rounding and the conversions to 16-bit and 32-bit integers built on it. round_to rounds
 * first and checks the range afterwards, so 32767.4 fits an int16, while 32767.5 rounds to 32768
 * and overflows.
 */
#include "platform/text/Rounding.h"

#include "platform/error/Error.h"

#include <cmath>
#include <limits>

namespace platform::text {

namespace {

template<typename Int> Int round_to(double value, const char* source)
{
    double rounded = bankers_round(value);
    // NaN fails both comparisons and so overflows too.
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        throw Error(error_number::overflow, source);
    // Only whole values within Int's range reach the cast.
    return static_cast<Int>(rounded);
}

} // namespace

double bankers_round(double value)
{
    double below = std::floor(value);
    double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // On a tie the even neighbour wins: for 2.5, below is 2, which is even and kept. For -2.5,
    // below is -3, whose fmod is -1, so the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::int16_t round_to_int16(double value)
{
    return round_to<std::int16_t>(value, "round_to_int16");
}

std::int32_t round_to_int32(double value)
{
    return round_to<std::int32_t>(value, "round_to_int32");
}

} // namespace platform::text
