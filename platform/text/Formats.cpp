#include "platform/text/Formats.h"

#include "platform/error/Error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

namespace platform::text {

std::string format_two_decimals(double value)
{
    if (!std::isfinite(value))
        throw Error(error_number::invalid_call, "format_two_decimals");

    // The shortest decimal form of the value, so that 2.345 rounds as the 2.345 it was typed as.
    std::array<char, 400> buffer {};
    char* end
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed).ptr;
    std::string_view decimal(buffer.data(), end);
    std::size_t point = decimal.find('.');
    std::string whole(decimal.substr(0, point));
    std::string fraction = point == std::string_view::npos ? "" : std::string(decimal.substr(point + 1));

    bool round_up = fraction.size() > 2 && fraction[2] >= '5';
    fraction.resize(std::min<std::size_t>(fraction.size(), 2));
    std::string digits = whole + fraction;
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

    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(whole.size());
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    bool zero = whole.find_first_not_of('0') == std::string::npos && fraction.empty();
    return (value < 0 && !zero ? "-" : "") + whole + "." + fraction;
}

std::string general_date_text(std::chrono::local_seconds time)
{
    using namespace std::chrono;
    auto day = floor<days>(time);
    year_month_day date { day };
    hh_mm_ss clock { time - day };

    long hour = clock.hours().count() % 12;
    if (hour == 0)
        hour = 12;
    auto two_digits = [](long n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
    auto four_digits = [](int n) {
        std::string digits = std::to_string(n);
        return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
    };

    return std::to_string(unsigned(date.month())) + "/" + std::to_string(unsigned(date.day())) + "/"
        + four_digits(int(date.year())) + " " + std::to_string(hour) + ":" + two_digits(clock.minutes().count()) + ":"
        + two_digits(clock.seconds().count()) + (clock.hours().count() < 12 ? " AM" : " PM");
}

std::chrono::local_seconds local_now()
{
    using namespace std::chrono;
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    local_days day { year { local.tm_year + 1900 } / (local.tm_mon + 1) / local.tm_mday };
    return day + hours { local.tm_hour } + minutes { local.tm_min } + seconds { local.tm_sec };
}

} // namespace platform::text
