#pragma once

#include <chrono>
#include <string>

// Number and date texts in the forms the windows show them, in the user's formats:
// those of the user's locale as the C library finds it in the environment (LC_ALL,
// else LC_NUMERIC or LC_TIME, else LANG). The C and POSIX locales, and a locale
// that is not installed, give the US English formats: a point as the decimal
// sign, dates M/d/yyyy, times h:mm:ss AM/PM.
namespace platform::text {

// The decimal sign of the user's numbers: "." in US English, "," in German.
std::string decimal_sign();

// value in the pattern "0.##": at least one digit before the decimal sign and at most
// two after it, to the nearest hundredth (a half away from zero); the decimal sign
// stays even when no digit follows it. 2 gives "2.", 0.5 gives "0.5", 2.345 gives
// "2.35", 0.001 gives "0." (with the user's decimal sign). Throws platform::Error 5
// for infinity or NaN.
std::string format_two_decimals(double value);

// The user's general date format: the short date, a blank and the long time, such
// as "12/7/2026 3:04:05 PM" in US English, "07.12.2026 15:04:05" in German.
std::string general_date_text(std::chrono::local_seconds time);

// The current date and time on the local clock.
std::chrono::local_seconds local_now();

} // namespace platform::text
