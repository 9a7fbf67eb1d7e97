/*
 * Normalizes colour attribute values: hexadecimal forms become lower-case "#rrggbb", the sixteen
 * HTML names map through a fixed table, and anything else comes back unchanged.
 */
#include "platform/dhtml/HtmlColour.h"

#include "platform/dhtml/TagAttributes.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/HexDigit.h"

#include <algorithm>

namespace platform::dhtml {

namespace {

struct NamedColour {
    std::string_view name;
    std::string_view hex;
};

constexpr NamedColour k_colours[] = {
    {"aqua", "#00ffff"},   {"black", "#000000"}, {"blue", "#0000ff"},   {"fuchsia", "#ff00ff"},
    {"gray", "#808080"},   {"green", "#008000"}, {"lime", "#00ff00"},   {"maroon", "#800000"},
    {"navy", "#000080"},   {"olive", "#808000"}, {"purple", "#800080"}, {"red", "#ff0000"},
    {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

}  // namespace

std::string normalized_colour(std::string_view value)
{
    std::string_view digits = value.starts_with('#') ? value.substr(1) : value;
    bool hex = std::all_of(digits.begin(), digits.end(), text::is_hex_digit);
    // Three digits count only with "#": "#AbC" becomes "#aabbcc", while a bare "abc" falls through
    // to the names and comes back as written. An empty value or a lone "#" has no digits and also
    // falls through.
    if (hex && (digits.size() == 6 || (digits.size() == 3 && value.starts_with('#')))) {
        std::string out = "#";
        for (char c : digits) {
            out.push_back(text::ascii_lower(c));
            if (digits.size() == 3)
                out.push_back(text::ascii_lower(c));
        }
        return out;
    }
    // Names match ignoring ASCII case, so "Navy" gives "#000080".
    for (const NamedColour& colour : k_colours)
        if (text::equal_ignoring_ascii_case(colour.name, value))
            return std::string(colour.hex);
    return std::string(value);
}

}  // namespace platform::dhtml
