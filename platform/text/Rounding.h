#pragma once

#include <cstdint>

// Rounding to whole numbers, a half going to the even neighbour (banker's rounding).
namespace platform::text {

// value taken to the nearest whole number; 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
double bankers_round(double value);

// value rounded as bankers_round and held in a signed 16-bit whole number.
// Throws platform::Error 6 (overflow) when the result lies outside -32768..32767.
std::int16_t round_to_int16(double value);

// The same for a signed 32-bit whole number.
std::int32_t round_to_int32(double value);

} // namespace platform::text
