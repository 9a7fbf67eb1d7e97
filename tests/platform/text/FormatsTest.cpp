/*
 * Tests the locale-dependent formats: format_two_decimals, general_date_text, decimal_sign and
 * local_now. UserLocale sets the user's locale for the scope of one test. format_two_decimals
 * rounds to at most two decimals and drops trailing zeros, but keeps the decimal sign even for
 * whole numbers. general_date_text writes the short date, a blank and the long time.
 */
#include "platform/text/Formats.h"

#include "platform/error/Error.h"
#include "tests/support/UserLocale.h"

#include <gtest/gtest.h>
#include <limits>

using namespace platform::text;
using tessary_test::UserLocale;

TEST(Formats, TwoDecimalsPatternKeepsTheDecimalSign)
{
    UserLocale us("C");
    struct Case {
        double value;
        const char* text;
    };
    // A half rounds up, not to even: 0.125 gives 0.13, 2.345 gives 2.35 and 1.005 gives 1.01. A
    // carry can add a digit, as 99.996 gives 100., and -0.001 gives 0. with no minus sign.
    const Case cases[] = {
        { 2, "2." },
        { 0, "0." },
        { 0.5, "0.5" },
        { 0.25, "0.25" },
        { 2.345, "2.35" },
        { 2.344, "2.34" },
        { 0.125, "0.13" },
        { 1.005, "1.01" },
        { 0.001, "0." },
        { 0.995, "1." },
        { 9.999, "10." },
        { 99.996, "100." },
        { 1.10, "1.1" },
        { 12345.0 / 1024, "12.06" },
        { 1024.0 / 1024, "1." },
        { -1.5, "-1.5" },
        { -0.001, "0." },
        { 1e20, "100000000000000000000." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_two_decimals(c.value), c.text) << c.value;
    // Infinity cannot be formatted and throws platform::Error.
    EXPECT_THROW(format_two_decimals(std::numeric_limits<double>::infinity()), platform::Error);
}

TEST(Formats, GeneralDateIsShortDateBlankLongTime)
{
    UserLocale us("POSIX");
    using namespace std::chrono;
    struct Case {
        local_seconds time;
        const char* text;
    };
    // Under POSIX the hour is on a 12-hour clock with no leading zero, and midnight shows as 12
    // AM. Month and day have no leading zero, but the year is padded to four digits, so 987 gives
    // 0987.
    const Case cases[] = {
        { local_days { 2026y / 12 / 7 } + 15h + 4min + 5s, "12/7/2026 3:04:05 PM" },
        { local_days { 2026y / 1 / 31 } + 0h, "1/31/2026 12:00:00 AM" },
        { local_days { 2026y / 6 / 1 } + 12h + 30min, "6/1/2026 12:30:00 PM" },
        { local_days { 1999y / 12 / 31 } + 23h + 59min + 59s, "12/31/1999 11:59:59 PM" },
        { local_days { 2000y / 2 / 29 } + 9h + 7s, "2/29/2000 9:00:07 AM" },
        { local_days { 987y / 3 / 4 } + 1h, "3/4/0987 1:00:00 AM" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(general_date_text(c.time), c.text);
}

// The user's locale decides the date and the decimal sign; C and POSIX, and a
// locale the system lacks, are US English.
TEST(Formats, TheUsersLocaleGivesTheFormats)
{
    if (!UserLocale::installed("de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed (test.sh generates it)";
    using namespace std::chrono;
    const local_seconds time = local_days { 2026y / 12 / 7 } + 15h + 4min + 5s;
    struct Case {
        const char* locale;
        const char* date;
        const char* decimal_sign;
        const char* kilobytes;
    };
    // Under de_DE the date is day.month.year with leading zeros and a 24-hour time, and its comma
    // also appears in format_two_decimals.
    const Case cases[] = {
        { "C", "12/7/2026 3:04:05 PM", ".", "1.5" },
        { "de_DE.UTF-8", "07.12.2026 15:04:05", ",", "1,5" },
        { "xx_NOWHERE.UTF-8", "12/7/2026 3:04:05 PM", ".", "1.5" },
    };
    for (const Case& c : cases) {
        UserLocale user(c.locale);
        EXPECT_EQ(general_date_text(time), c.date) << c.locale;
        EXPECT_EQ(decimal_sign(), c.decimal_sign) << c.locale;
        EXPECT_EQ(format_two_decimals(1.5), c.kilobytes) << c.locale;
    }
}

TEST(Formats, LocalNowIsAPlausibleDate)
{
    using namespace std::chrono;
    // The current time cannot be known in advance, so the test only checks for a valid calendar
    // date no earlier than 2020.
    year_month_day today { floor<days>(local_now()) };
    EXPECT_TRUE(today.ok());
    EXPECT_GE(today.year(), 2020y);
}
