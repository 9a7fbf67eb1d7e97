#pragma once

#include <chrono>
#include <string>

// Number and date texts in the forms the windows show them. The user's formats are
// the US English ones: a point as the decimal sign, dates M/d/yyyy, times h:mm:ss AM/PM.
namespace platform::text {

// value in the pattern "0.##": at least one digit before the decimal sign and at most
// two after it, to the nearest hundredth (a half away from zero); the decimal sign
// stays even when no digit follows it. 2 gives "2.", 0.5 gives "0.5", 2.345 gives
// "2.35", 0.001 gives "0.". Throws platform::Error 5 for infinity or NaN.
std::string format_two_decimals(double value);

// The general date format: the short date, a blank and the long time, such as
// "12/7/2026 3:04:05 PM".
std::string general_date_text(std::chrono::local_seconds time);

// The current date and time on the local clock.
std::chrono::local_seconds local_now();

} // namespace platform::text
