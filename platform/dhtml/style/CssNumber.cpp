/*
 * Parses a CSS number with an optional unit, and checks length units. The parser scans the numeric
 * prefix itself and converts it with from_chars; it accepts the rest as the unit only when it is
 * "%" or all letters, and then lowers it.
 */
#include "platform/dhtml/style/CssNumber.h"

#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::dhtml {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}
bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::optional<CssNumber> parse_css_number(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    // The sign is kept apart and applied after conversion, so from_chars sees only the unsigned
    // number.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // [digits] [. digits] [e [sign] digits], at least one digit before the exponent.
    std::size_t number_start = i;
    std::size_t digits = 0;
    for (; i < text.size() && is_digit(text[i]); ++i)
        ++digits;
    // A point counts only with a digit after it: ".5" parses, while "1." leaves "." for the unit
    // and fails.
    if (i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
        for (++i; i < text.size() && is_digit(text[i]); ++i)
            ++digits;
    }
    // digits counts both sides of the point, so "-" or "px" alone yields nullopt.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        // An e with no digits after it stays in the unit, so "2em" is 2 with unit "em" while
        // "1e3px" is 1000 with "px".
        if (j < text.size() && is_digit(text[j])) {
            for (i = j; i < text.size() && is_digit(text[i]); ++i) { }
        }
    }

    std::string number(text.substr(number_start, i - number_start));
    // "1e+3" is converted as "1e3".
    if (auto plus = number.find("e+"); plus != std::string::npos)
        number.erase(plus + 1, 1);
    if (auto plus = number.find("E+"); plus != std::string::npos)
        number.erase(plus + 1, 1);
    CssNumber result;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result.value);
    // A value out of range also ends here.
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    if (negative)
        result.value = -result.value;

    std::string_view unit = text.substr(i);
    // An empty unit passes, since all_of over nothing is true.
    if (unit != "%" && !std::all_of(unit.begin(), unit.end(), is_letter))
        return std::nullopt;
    result.unit = platform::text::ascii_lower(unit);
    return result;
}

bool is_css_length_unit(std::string_view unit)
{
    static constexpr std::array<std::string_view, 15> units = {
        "px",
        "em",
        "ex",
        "ch",
        "rem",
        "vw",
        "vh",
        "vmin",
        "vmax",
        "cm",
        "mm",
        "q",
        "in",
        "pt",
        "pc",
    };
    // The comparison is exact, so the unit must already be lower case, as parse_css_number returns
    // it.
    return std::find(units.begin(), units.end(), unit) != units.end();
}

} // namespace platform::dhtml
