/*
 * Recognises CSS colour values by their syntax alone: a hex form is checked by its length and
 * digits, a name is looked up in a sorted table after case folding, and a colour function is split
 * into arguments that must each parse as a CSS number with a fitting unit. Nothing is converted
 * into a colour; only acceptance is decided.
 */
#include "platform/dhtml/style/CssColour.h"

#include "platform/dhtml/style/CssNumber.h"
#include "platform/text/HexDigit.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace platform::dhtml {

namespace {

// Sorted, lower case.
// clang-format off
constexpr std::array<std::string_view, 179> colour_names = {
    "activeborder", "activecaption", "aliceblue", "antiquewhite", "appworkspace", "aqua", "aquamarine", "azure",
    "background", "beige", "bisque", "black", "blanchedalmond", "blue", "blueviolet", "brown", "burlywood",
    "buttonface", "buttonhighlight", "buttonshadow", "buttontext", "cadetblue", "captiontext", "chartreuse",
    "chocolate", "coral", "cornflowerblue", "cornsilk", "crimson", "currentcolor", "cyan", "darkblue", "darkcyan",
    "darkgoldenrod", "darkgray", "darkgreen", "darkgrey", "darkkhaki", "darkmagenta", "darkolivegreen",
    "darkorange", "darkorchid", "darkred", "darksalmon", "darkseagreen", "darkslateblue", "darkslategray",
    "darkslategrey", "darkturquoise", "darkviolet", "deeppink", "deepskyblue", "dimgray", "dimgrey", "dodgerblue",
    "firebrick", "floralwhite", "forestgreen", "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod", "gray",
    "graytext", "green", "greenyellow", "grey", "highlight", "highlighttext", "honeydew", "hotpink",
    "inactiveborder", "inactivecaption", "inactivecaptiontext", "indianred", "indigo", "infobackground", "infotext",
    "inherit", "ivory", "khaki", "lavender", "lavenderblush", "lawngreen", "lemonchiffon", "lightblue",
    "lightcoral", "lightcyan", "lightgoldenrodyellow", "lightgray", "lightgreen", "lightgrey", "lightpink",
    "lightsalmon", "lightseagreen", "lightskyblue", "lightslategray", "lightslategrey", "lightsteelblue",
    "lightyellow", "lime", "limegreen", "linen", "magenta", "maroon", "mediumaquamarine", "mediumblue",
    "mediumorchid", "mediumpurple", "mediumseagreen", "mediumslateblue", "mediumspringgreen", "mediumturquoise",
    "mediumvioletred", "menu", "menutext", "midnightblue", "mintcream", "mistyrose", "moccasin", "navajowhite",
    "navy", "oldlace", "olive", "olivedrab", "orange", "orangered", "orchid", "palegoldenrod", "palegreen",
    "paleturquoise", "palevioletred", "papayawhip", "peachpuff", "peru", "pink", "plum", "powderblue", "purple",
    "rebeccapurple", "red", "rosybrown", "royalblue", "saddlebrown", "salmon", "sandybrown", "scrollbar",
    "seagreen", "seashell", "sienna", "silver", "skyblue", "slateblue", "slategray", "slategrey", "snow",
    "springgreen", "steelblue", "tan", "teal", "thistle", "threeddarkshadow", "threedface", "threedhighlight",
    "threedlightshadow", "threedshadow", "tomato", "transparent", "turquoise", "violet", "wheat", "white",
    "whitesmoke", "window", "windowframe", "windowtext", "yellow", "yellowgreen",
};
// clang-format on

bool is_hex_colour(std::string_view text)
{
    // text is never empty here, as is_css_colour looks at text[0] first; "#fa0" gives 3 digits,
    // "#ffaa00cc" gives 8, and "#fffff" with 5 is rejected.
    std::size_t digits = text.size() - 1;
    return text[0] == '#' && (digits == 3 || digits == 4 || digits == 6 || digits == 8)
        && std::all_of(text.begin() + 1, text.end(), platform::text::is_hex_digit);
}

// The arguments of a colour function, split at commas, blanks and the slash before alpha.
std::vector<std::string_view> arguments(std::string_view inside)
{
    // start holds the index of the current run's first character, and npos between runs.
    std::vector<std::string_view> result;
    std::size_t start = std::string_view::npos;
    // Runs to inside.size() inclusive so that the last run is closed; repeated separators yield no
    // empty runs, so "255, 0 ,0 / 0.5" gives "255", "0", "0", "0.5".
    for (std::size_t i = 0; i <= inside.size(); ++i) {
        bool separator = i == inside.size() || inside[i] == ',' || inside[i] == '/' || inside[i] == ' '
            || inside[i] == '\t' || inside[i] == '\n' || inside[i] == '\r';
        if (!separator && start == std::string_view::npos)
            start = i;
        if (separator && start != std::string_view::npos) {
            result.push_back(inside.substr(start, i - start));
            start = std::string_view::npos;
        }
    }
    return result;
}

bool is_colour_function(const std::string& folded)
{
    auto open = folded.find('(');
    // Needs an opening parenthesis and a closing one as the very last character.
    if (open == std::string::npos || folded.back() != ')')
        return false;
    std::string_view name = std::string_view(folded).substr(0, open);
    // rgb and rgba accept the same forms, as do hsl and hsla; the name does not decide whether
    // alpha is present.
    bool rgb = name == "rgb" || name == "rgba";
    bool hsl = name == "hsl" || name == "hsla";
    if (!rgb && !hsl)
        return false;

    // Takes what lies between the parentheses: for "rgb(1,2,3)", open is 3 and the length 10 - 3 -
    // 2 = 5 gives "1,2,3".
    auto args = arguments(std::string_view(folded).substr(open + 1, folded.size() - open - 2));
    // Three arguments, or four with alpha.
    if (args.size() != 3 && args.size() != 4)
        return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto number = parse_css_number(args[i]);
        if (!number)
            return false;
        const std::string& unit = number->unit;
        bool hue = hsl && i == 0;
        // Bare numbers pass anywhere, a percentage anywhere but an hsl hue, and angle units only
        // on the hue; so "hsl(120deg, 50%, 50%)" passes while "rgb(10deg, 0, 0)" and "hsl(50%, 0,
        // 0)" fail.
        bool ok = unit.empty() || (unit == "%" && !hue)
            || (hue && (unit == "deg" || unit == "rad" || unit == "grad" || unit == "turn"));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

bool is_css_colour(std::string_view text)
{
    // Empty text is never a colour.
    if (text.empty())
        return false;
    // Anything starting with '#' is judged by the hex rules alone.
    if (text[0] == '#')
        return is_hex_colour(text);
    std::string folded = platform::text::fold_case(text);
    // binary_search relies on colour_names being sorted and lower case, like the folded text:
    // "RebeccaPurple" folds to "rebeccapurple" and is found.
    return std::binary_search(colour_names.begin(), colour_names.end(), folded) || is_colour_function(folded);
}

} // namespace platform::dhtml
