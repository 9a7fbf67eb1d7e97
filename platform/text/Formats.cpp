/*
 * Produces number and date texts in the user's locale. UserLocale takes the first non-empty of
 * LC_ALL, the category's variable and LANG, and opens a locale for just that category. It frees
 * that locale when it goes out of scope, and a null handle stands for the US English forms.
 * decimal_sign and general_date_text each open a locale for a single call. format_two_decimals
 * rounds on decimal digit text and then asks decimal_sign for the separator.
 */
#include "platform/text/Formats.h"

#include "platform/error/Error.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <langinfo.h>

namespace platform::text {

namespace {

// The user's locale for one category, or none for US English.
class UserLocale {
public:
    UserLocale(int category_mask, const char* variable)
    {
        std::string_view name;
        for (const char* name_variable : { "LC_ALL", variable, "LANG" }) {
            const char* value = std::getenv(name_variable);
            if (value && *value) {
                name = value;
                break;
            }
        }
        // Names such as "C.UTF-8" also give the US English forms.
        if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C."))
            return;
        // newlocale gives a null handle for a locale that is not installed, which get() then
        // reports as US English.
        m_locale = newlocale(category_mask, std::string(name).c_str(), locale_t {});
    }
    ~UserLocale()
    {
        if (m_locale)
            freelocale(m_locale);
    }
    // A copy would free the same locale twice.
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    locale_t get() const { return m_locale; }

private:
    locale_t m_locale {};
};

// The US English general date: M/d/yyyy h:mm:ss AM/PM.
std::string us_general_date_text(std::chrono::local_seconds time)
{
    using namespace std::chrono;
    auto day = floor<days>(time);
    year_month_day date { day };
    hh_mm_ss clock { time - day };

    // Hour 0 is written as 12 AM, and hour 15 gives "3:... PM".
    long hour = clock.hours().count() % 12;
    if (hour == 0)
        hour = 12;
    auto two_digits = [](long n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
    auto four_digits = [](int n) {
        std::string digits = std::to_string(n);
        // Pads the year to four digits: 987 gives "0987".
        return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
    };

    return std::to_string(unsigned(date.month())) + "/" + std::to_string(unsigned(date.day())) + "/"
        + four_digits(int(date.year())) + " " + std::to_string(hour) + ":" + two_digits(clock.minutes().count()) + ":"
        + two_digits(clock.seconds().count()) + (clock.hours().count() < 12 ? " AM" : " PM");
}

} // namespace

std::string decimal_sign()
{
    UserLocale locale(LC_NUMERIC_MASK, "LC_NUMERIC");
    if (!locale.get())
        return ".";
    // The returned text is copied into the std::string before the locale is freed on return.
    return nl_langinfo_l(RADIXCHAR, locale.get());
}

std::string format_two_decimals(double value)
{
    if (!std::isfinite(value))
        throw Error(error_number::invalid_call, "format_two_decimals");

    // The shortest decimal form of the value, so that 2.345 rounds as the 2.345 it was typed as.
    std::array<char, 400> buffer {};
    // Without a precision, to_chars writes the shortest fixed text that reads back to the same
    // value, so 2.345 appears as "2.345" rather than as its longer binary expansion.
    char* end
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed).ptr;
    std::string_view decimal(buffer.data(), end);
    std::size_t point = decimal.find('.');
    std::string whole(decimal.substr(0, point));
    std::string fraction = point == std::string_view::npos ? "" : std::string(decimal.substr(point + 1));

    // Only the third fractional digit decides: "2.345" rounds up and "2.344" does not; the later
    // digits are not looked at.
    bool round_up = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(std::min<std::size_t>(fraction.size(), 2));
    std::string digits = whole + fraction;
    // The carry runs through the whole and fraction digits together: 9.995 turns "999" into "000"
    // with a carry left over, and a "1" is put in front, giving "1000".
    for (std::size_t i = digits.size(); round_up && i > 0; --i) {
        if (digits[i - 1] == '9') {
            digits[i - 1] = '0';
        } else {
            ++digits[i - 1];
            round_up = false;
        }
    }
    if (round_up)
        digits.insert(digits.begin(), '1');

    // The fraction keeps at most two digits, so any digit added by the carry goes to the whole
    // part: "1000" gives "10" and "00", which trims to "10.".
    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(whole.size());
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    // The minus sign is dropped when the result is zero: -0.001 gives "0." and not "-0.".
    bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    return (value < 0 && !zero ? "-" : "") + whole + decimal_sign() + fraction;
}

std::string general_date_text(std::chrono::local_seconds time)
{
    UserLocale locale(LC_TIME_MASK, "LC_TIME");
    if (!locale.get())
        return us_general_date_text(time);
    using namespace std::chrono;
    auto day = floor<days>(time);
    year_month_day date { day };
    hh_mm_ss clock { time - day };
    std::tm fields {};
    // Only the date, time and weekday are set; tm_yday and tm_isdst stay zero.
    fields.tm_year = int(date.year()) - 1900;
    fields.tm_mon = int(unsigned(date.month())) - 1;
    fields.tm_mday = int(unsigned(date.day()));
    fields.tm_hour = int(clock.hours().count());
    fields.tm_min = int(clock.minutes().count());
    fields.tm_sec = int(clock.seconds().count());
    fields.tm_wday = int(weekday(day).c_encoding());
    std::array<char, 256> text {};
    // "%x %X" gives the locale's date, then its time. A result that does not fit in 256 bytes
    // makes strftime_l return 0, which gives an empty text.
    std::size_t length = strftime_l(text.data(), text.size(), "%x %X", &fields, locale.get());
    return std::string(text.data(), length);
}

std::chrono::local_seconds local_now()
{
    using namespace std::chrono;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // Builds the local wall-clock date and time from the broken-down fields, with no time-zone
    // offset left in the value.
    local_days day { year { local.tm_year + 1900 } / (local.tm_mon + 1) / local.tm_mday };
    return day + hours { local.tm_hour } + minutes { local.tm_min } + seconds { local.tm_sec };
}

} // namespace platform::text
