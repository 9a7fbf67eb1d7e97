/*
 * Builds "#RRGGBB" text from three components, checking each one before its two digits are
 * written.
 */
#include "platform/text/ColourText.h"

#include "platform/error/Error.h"

#include <string_view>

namespace platform::text {

namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";

} // namespace

std::string colour_text(int red, int green, int blue)
{
    std::string text = "#";
    for (int component : { red, green, blue }) {
        if (component < 0 || component > 255)
            throw Error(error_number::invalid_call, "colour_text");
        // 30 gives 30 / 16 = 1 and 30 % 16 = 14, so "1E"; the range check keeps both indices in
        // 0..15.
        text += hex_digits[component / 16];
        text += hex_digits[component % 16];
    }
    return text;
}

std::string colour_text(const Rgb& colour)
{
    return colour_text(colour.red, colour.green, colour.blue);
}

} // namespace platform::text
