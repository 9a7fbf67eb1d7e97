#include "platform/text/ColourText.h"

#include "platform/error/Error.h"

namespace platform::text {

namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string colour_text(int red, int green, int blue)
{
    std::string text = "#";
    for (int component : { red, green, blue }) {
        if (component < 0 || component > 255)
            throw Error(error_number::invalid_call, "colour_text");
        text += hex_digits[component / 16];
        text += hex_digits[component % 16];
    }
    return text;
}

std::string colour_text(const Rgb& colour)
{
    return colour_text(colour.red, colour.green, colour.blue);
}

std::optional<Rgb> parse_colour_text(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int components[3];
    for (int i = 0; i < 3; ++i) {
        int high = hex_value(text[1 + 2 * i]);
        int low = hex_value(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        components[i] = high * 16 + low;
    }
    return Rgb { components[0], components[1], components[2] };
}

} // namespace platform::text
