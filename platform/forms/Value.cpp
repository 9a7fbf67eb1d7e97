/*
 * Converts a Value variant (empty, Boolean, double or string) into text, a double, an int or a
 * Boolean. to_int and to_bool both go through to_number, so a string that is not a number makes
 * them throw the same type-mismatch error.
 */
#include "platform/forms/Value.h"

#include "platform/error/Error.h"
#include "platform/text/AsciiCase.h"

#include <charconv>
#include <cmath>

namespace platform::forms {

namespace {

std::string number_text(double n)
{
    // Whole numbers under 1e15 in magnitude are printed through long long so no decimal point or
    // exponent appears (3.0 gives "3"). Other values use to_chars' shortest round-trip form (0.5
    // gives "0.5").
    if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 1e15)
        return std::to_string(static_cast<long long>(n));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string Value::to_string() const
{
    if (is_empty())
        return {};
    if (is_bool())
        return std::get<bool>(m_value) ? "True" : "False";
    if (is_number())
        return number_text(std::get<double>(m_value));
    return std::get<std::string>(m_value);
}

double Value::to_number() const
{
    if (is_empty())
        return 0;
    if (is_bool())
        return std::get<bool>(m_value) ? -1 : 0;
    if (is_number())
        return std::get<double>(m_value);
    const std::string& s = std::get<std::string>(m_value);
    if (text::equal_ignoring_ascii_case(s, "True"))
        return -1;
    if (text::equal_ignoring_ascii_case(s, "False"))
        return 0;
    double n = 0;
    auto begin = s.data();
    // from_chars rejects a leading '+', so it is skipped here. Trailing text such as "12a" leaves
    // ptr short of the end and throws.
    if (!s.empty() && s[0] == '+')
        ++begin;
    auto result = std::from_chars(begin, s.data() + s.size(), n);
    if (s.empty() || result.ec != std::errc() || result.ptr != s.data() + s.size())
        throw Error(error_number::type_mismatch);
    return n;
}

int Value::to_int() const
{
    // Rounds under the current rounding mode (round-half-to-even by default, so 2.5 becomes 2)
    // before the 32-bit range check.
    double n = std::nearbyint(to_number());
    if (n < -2147483648.0 || n > 2147483647.0)
        throw Error(error_number::overflow);
    return static_cast<int>(n);
}

bool Value::to_bool() const
{
    return to_number() != 0;
}

}  // namespace platform::forms
