/*
 * Works out the face, size and colour that a node's text shows. Each function walks outward from
 * the node's element, or a text's parent element, through its ancestors and stops at the first
 * element that sets the part. On each element it checks the inline style first and then FONT
 * attributes. For size it also applies heading scaling, and for colour it also checks the body's
 * text attribute. Sizes are collected as pixels times a scale that builds up along the way, then
 * snapped to the nearest of FONT's seven sizes. Colours are reported in upper case through
 * colour_text.
 */
#include "platform/dhtml/editing/ShownFont.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/HtmlColour.h"
#include "platform/dhtml/style/CssNumber.h"
#include "platform/dhtml/style/CssStyleDeclaration.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform::dhtml::editing {

namespace {

constexpr std::string_view k_default_face = "Times New Roman";
// Also the base that relative FONT sizes such as "+1" count from, and, less one, an index into
// k_size_pixels (3 is 16 px).
constexpr int k_default_size = 3;
constexpr std::string_view k_default_colour = "#000000";

// The pixels of FONT's sizes 1 to 7 (x-small to xxx-large).
constexpr std::array<double, 7> k_size_pixels = { 10, 13, 16, 18, 24, 32, 48 };

// Returns "" for all-whitespace input; otherwise the part between the first and last non-space,
// e.g. "  a b \n" gives "a b".
std::string trimmed(std::string_view s)
{
    std::size_t first = s.find_first_not_of(" \t\r\n\f");
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n\f") - first + 1));
}

// A text with no parent element gives null, so the shown_* walks run no times and return their
// defaults.
const Element* element_of(const Node& node)
{
    return node.is_element() ? static_cast<const Element*>(&node) : node.parentElement();
}

// Parses the style attribute again on every call; "" when there is no style attribute or the
// property is unset.
std::string style_value(const Element& element, std::string_view property)
{
    std::optional<std::string> style = element.attribute("style");
    return style ? trimmed(CssStyleDeclaration(*style).getPropertyValue(property)) : std::string();
}

// Only FONT elements count here, so other elements' face, size or color attributes are ignored; a
// missing attribute gives "".
std::string font_attribute(const Element& element, std::string_view name)
{
    if (element.tag() != Tag::font)
        return {};
    return trimmed(element.attribute(name).value_or(""));
}

// FONT's size attribute: 1 to 7, or relative to 3 ("+1", "-2"); nothing for
// anything else.
std::optional<int> font_size_attribute(std::string_view value)
{
    std::string text = trimmed(value);
    int sign = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '+' ? 1 : -1;
        text.erase(0, 1);
    }
    // At most two digits and nothing else, so stoi cannot overflow or throw; a bare "+" or "-" is
    // refused.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int number = std::stoi(text);
    // Relative values count from 3 and every result is clamped: "+1" gives 4, "-5" gives -2 then
    // 1, "9" gives 7, "0" gives 1.
    return std::clamp(sign == 0 ? number : k_default_size + sign * number, 1, 7);
}

// A style's font-size: its pixels when it is absolute; a relative one
// multiplies scale instead.
std::optional<double> style_size_pixels(std::string_view value, double& scale)
{
    // xx-small's 9 px is in no FONT size, so it later snaps to 10 px, size 1.
    static constexpr std::pair<std::string_view, double> keywords[] = { { "xx-small", 9 }, { "x-small", 10 },
        { "small", 13 }, { "medium", 16 }, { "large", 18 }, { "x-large", 24 }, { "xx-large", 32 },
        { "xxx-large", 48 } };
    // Absolute units at 96 pixels per inch, e.g. 12pt is 16 px and 1in is 96 px.
    static constexpr std::pair<std::string_view, double> absolute_units[] = { { "px", 1 }, { "pt", 4.0 / 3 },
        { "pc", 16 }, { "in", 96 }, { "cm", 96 / 2.54 }, { "mm", 96 / 25.4 } };
    // Relative units only multiply scale: 150% multiplies it by 1.5, 2em by 2, and 1ex counts as
    // half an em.
    static constexpr std::pair<std::string_view, double> relative_units[] = { { "em", 1 }, { "%", 0.01 },
        { "ex", 0.5 } };
    // Keywords are compared lower-cased; the number parse below gets the value as written.
    std::string keyword = text::ascii_lower(value);
    for (const auto& [name, pixels] : keywords)
        if (keyword == name)
            return pixels;
    if (keyword == "larger" || keyword == "smaller") {
        // Compounds with the ancestors' sizes: the walk goes on outward to find the base that this
        // scales.
        scale *= keyword == "larger" ? 1.2 : 1 / 1.2;
        return std::nullopt;
    }
    std::optional<CssNumber> number = parse_css_number(value);
    // A value that does not parse as a number, or one not above zero, leaves scale alone and lets
    // the walk continue.
    if (!number || number->value <= 0)
        return std::nullopt;
    for (const auto& [unit, pixels] : absolute_units)
        if (number->unit == unit)
            return number->value * pixels;
    // A number with an unknown unit leaves scale unchanged and returns nothing, so an outer
    // element decides.
    for (const auto& [unit, factor] : relative_units)
        if (number->unit == unit)
            scale *= number->value * factor;
    return std::nullopt;
}

// The sizes of headings relative to the text around them.
std::optional<double> heading_scale(Tag tag)
{
    // These multiply the running scale; e.g. an H1 with nothing sizing it gives 16 * 2 = 32 px,
    // size 6.
    switch (tag) {
    case Tag::h1: return 2;
    case Tag::h2: return 1.5;
    case Tag::h3: return 1.17;
    case Tag::h4: return 1;
    case Tag::h5: return 0.83;
    case Tag::h6: return 0.67;
    default: return std::nullopt;
    }
}

}  // namespace

// Within one element a style font-family beats a FONT face; the first non-empty value found
// outward wins.
std::string shown_face(const Node& node)
{
    for (const Element* e = element_of(node); e; e = e->parentElement()) {
        if (std::string face = style_value(*e, "font-family"); !face.empty())
            return face;
        if (std::string face = font_attribute(*e, "face"); !face.empty())
            return face;
    }
    return std::string(k_default_face);
}

// scale collects relative sizes and heading factors from inner elements until an element with an
// absolute size ends the walk.
int shown_size(const Node& node)
{
    double scale = 1;
    std::optional<double> pixels;
    for (const Element* e = element_of(node); e; e = e->parentElement()) {
        // Assigned on every element, so pixels is still set after the loop only when a break ended
        // it.
        pixels = style_size_pixels(style_value(*e, "font-size"), scale);
        if (pixels)
            break;
        if (std::optional<int> size = font_size_attribute(font_attribute(*e, "size"))) {
            pixels = k_size_pixels[static_cast<std::size_t>(*size - 1)];
            break;
        }
        // A heading's factor counts only when the heading itself set no absolute size, since those
        // cases break first.
        if (std::optional<double> heading = heading_scale(e->tag()))
            scale *= *heading;
    }
    // Without an absolute size the base is 16 px; e.g. text in an H1 styled font-size:150% gives
    // 16 * 1.5 * 2 = 48 px.
    double shown = pixels.value_or(k_size_pixels[k_default_size - 1]) * scale;
    // The strict comparison keeps the earlier entry on a tie, so 14.5 px, equally far from 13 and
    // 16, becomes size 2.
    auto nearest = std::min_element(k_size_pixels.begin(), k_size_pixels.end(),
        [&](double a, double b) { return std::abs(a - shown) < std::abs(b - shown); });
    // The index from 0 becomes FONT's count from 1, giving 1 to 7.
    return static_cast<int>(nearest - k_size_pixels.begin()) + 1;
}

// Per element: style color, then FONT color, then (on BODY only) its text attribute. Values that
// colour_text rejects are passed over, so the walk continues outward.
std::string shown_colour(const Node& node)
{
    for (const Element* e = element_of(node); e; e = e->parentElement()) {
        if (std::string colour = colour_text(style_value(*e, "color")); !colour.empty())
            return colour;
        if (std::string colour = colour_text(font_attribute(*e, "color")); !colour.empty())
            return colour;
        if (e->tag() == Tag::body)
            if (std::string colour = colour_text(e->attribute("text").value_or("")); !colour.empty())
                return colour;
    }
    return std::string(k_default_colour);
}

// Whatever normalized_colour gives is kept only if it is exactly "#" and six hex digits, then
// upper-cased, e.g. "#ff0000" gives "#FF0000"; anything else gives "".
std::string colour_text(std::string_view value)
{
    std::string colour = normalized_colour(trimmed(value));
    if (colour.size() != 7 || colour[0] != '#' || colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return {};
    return text::ascii_upper(colour);
}

}  // namespace platform::dhtml::editing
