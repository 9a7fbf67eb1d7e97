/*
 * Converts between doubles and the text of number boxes. number_text_value reads leniently: it
 * removes blanks, tabs and line feeds, then sends "&H"/"&O" text to radix_value and anything else
 * to decimal_value. decimal_value copies the leading number into a form std::from_chars accepts.
 * parse_number checks strictly that the whole trimmed text is one number, then takes the value
 * from number_text_value. checked turns a non-finite result into an overflow error and a negative
 * zero into zero.
 */
#include "platform/text/NumberText.h"

#include "platform/error/Error.h"
#include "platform/text/HexDigit.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform::text {

namespace {

bool is_skipped(char c)
{
    // These are removed wherever they stand, so "1 2" reads as 12 here, while parse_number rejects
    // it first.
    return c == ' ' || c == '\t' || c == '\n';
}
bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void overflow()
{
    throw Error(error_number::overflow, "number_text_value");
}

double checked(double value)
{
    if (!std::isfinite(value))
        overflow();
    return value == 0 ? 0.0 : value; // never a negative zero
}

// The digits after "&H" or "&O" in the given base.
double radix_value(std::string_view digits, int base)
{
    double value = 0;
    for (char c : digits) {
        int d = hex_digit_value(c);
        // The first character outside the base ends the number: "&H1G" gives 1, "&O18" gives 1,
        // and "&H" alone gives 0.
        if (d < 0 || d >= base)
            break;
        // The value is built up in a double; enough digits reach infinity, which checked reports
        // as overflow.
        value = value * base + d;
    }
    return checked(value);
}

double decimal_value(std::string_view s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';

    // Collected in the plain form from_chars reads: digits [. digits] [e [-] digits].
    std::string number;
    std::size_t integer_digits = 0;
    // integer_digits leaves out leading zeros ("00123" counts 3) and is used only to tell overflow
    // from underflow.
    bool leading_zeros = true;
    for (; i < s.size() && is_digit(s[i]); ++i) {
        number += s[i];
        leading_zeros = leading_zeros && s[i] == '0';
        if (!leading_zeros)
            ++integer_digits;
    }
    std::size_t mantissa_digits = number.size();
    if (i < s.size() && s[i] == '.') {
        number += '.';
        for (++i; i < s.size() && is_digit(s[i]); ++i) {
            number += s[i];
            ++mantissa_digits;
        }
    }
    // Text without a digit before the exponent, such as ".", "-" or "e5", is worth 0.
    if (mantissa_digits == 0)
        return 0;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool exponent_negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent_negative = s[j++] == '-';
        // An exponent is taken only when digits follow it: for "3e" or "3e+" the number ends
        // before the "e".
        if (j < s.size() && is_digit(s[j])) {
            std::string exponent_digits;
            for (; j < s.size() && is_digit(s[j]); ++j) {
                exponent_digits += s[j];
                // The value stops growing once it reaches 1,000,000, which keeps long long from
                // overflowing; from_chars still gets every digit.
                if (exponent < 1'000'000)
                    exponent = exponent * 10 + (s[j] - '0');
            }
            if (exponent_negative)
                exponent = -exponent;
            number += exponent_negative ? "e-" : "e";
            number += exponent_digits;
        }
    }

    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // "1e400" has 1 + 400 > 0 and overflows, while "1e-400" has 1 - 400 and becomes 0; the sign
    // was removed earlier, so from_chars sees only the magnitude.
    if (error == std::errc::result_out_of_range) {
        // Too large overflows; too small is zero.
        if (static_cast<long long>(integer_digits) + exponent > 0)
            overflow();
        value = 0;
    }
    return checked(negative ? -value : value);
}

} // namespace

double number_text_value(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (!is_skipped(c))
            s += c;

    if (!s.empty() && s[0] == '&') {
        if (s.size() >= 2 && (s[1] == 'H' || s[1] == 'h'))
            return radix_value(std::string_view(s).substr(2), 16);
        if (s.size() >= 2 && (s[1] == 'O' || s[1] == 'o'))
            return radix_value(std::string_view(s).substr(2), 8);
        // An "&" followed by any other letter gives 0.
        return 0;
    }
    return decimal_value(s);
}

std::optional<double> parse_number(std::string_view text, std::string_view decimal_sign)
{
    // With a decimal sign other than a point, a point anywhere rejects the text. Then the first
    // decimal sign becomes a point: "1,5" with "," gives "1.5", and "1,5,0" turns into "1.5,0",
    // which fails.
    if (decimal_sign != ".") {
        std::size_t sign = text.find(decimal_sign);
        if (text.find('.') != std::string_view::npos || decimal_sign.empty())
            return std::nullopt;
        if (sign == std::string_view::npos)
            return parse_number(text);
        return parse_number(std::string(text.substr(0, sign)) + "." + std::string(text.substr(sign + decimal_sign.size())));
    }
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Only blanks and tabs are trimmed here, so a line feed in the text fails the whole-text check
    // below.
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);

    auto digits = [&](std::size_t& i, auto is_digit_of_base) {
        std::size_t start = i;
        while (i < text.size() && is_digit_of_base(text[i]))
            ++i;
        return i - start;
    };
    std::size_t i = 0;
    // A sign is not allowed before "&H": "-&H1" goes down the decimal path and fails for lack of
    // digits.
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h' || text[1] == 'O' || text[1] == 'o')) {
        int base = text[1] == 'H' || text[1] == 'h' ? 16 : 8;
        i = 2;
        auto in_base = [&](char c) { return hex_digit_value(c) >= 0 && hex_digit_value(c) < base; };
        // At least one digit of the base is needed and nothing may follow: "&H" and "&HFZ" give
        // nothing.
        if (digits(i, in_base) == 0 || i != text.size())
            return std::nullopt;
        return number_text_value(text);
    }

    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa = digits(i, is_digit);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits(i, is_digit);
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent needs digits: "1e" and "1e+" give nothing.
        if (digits(i, is_digit) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // The text has already been checked as a whole, so the lenient reader reads all of it.
    return number_text_value(text);
}

std::string number_text(double value)
{
    if (!std::isfinite(value))
        throw Error(error_number::invalid_call, "number_text");
    // Negative zero is equal to 0 as well and so also gives "0".
    if (value == 0)
        return "0";

    std::array<char, 64> buffer {};
    char* end;
    // Whole values below 1e15 are written without a decimal point (3.0 gives "3"); others get
    // to_chars' shortest text, so 1e20 gives "1e+20", which becomes "1E+20".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 0).ptr;
    else
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;

    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

} // namespace platform::text
