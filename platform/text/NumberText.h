#pragma once

#include <optional>
#include <string>
#include <string_view>

// The number a box holds, read and written back the way a dialog's number boxes do.
namespace platform::text {

// The value of the number at the start of text. Blanks, tabs and line feeds are
// skipped wherever they stand; then come an optional sign, digits, one decimal point
// (always a point, whatever the locale) and an exponent, up to the first other
// character. "&H" and "&O" (either letter case) start a hexadecimal or octal number.
// A text that does not begin with a number gives 0: "3px" gives 3, "" and "abc" give 0.
// Throws platform::Error 6 (overflow) for a number beyond the range of a double.
double number_text_value(std::string_view text);

// The number a whole text stands for, as a typed answer is converted to a number:
// blanks and tabs around it, an optional sign, digits with one decimal sign (a point
// unless another is given, such as the user's), an optional exponent, or "&H" / "&O"
// and hexadecimal or octal digits. Nothing for any other text: "5px", "", "abc",
// "1 2", and "1.5" where the decimal sign is a comma. Throws platform::Error 6
// (overflow) for a number beyond the range of a double.
std::optional<double> parse_number(std::string_view text, std::string_view decimal_sign = ".");

// value as decimal text: whole numbers without a decimal point or a leading blank
// ("3", "-12"), others as the shortest text that reads back to the same value ("0.5",
// "1E+20"). Throws platform::Error 5 for infinity or NaN.
std::string number_text(double value);

} // namespace platform::text
