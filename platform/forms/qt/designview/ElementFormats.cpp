/*
 * Turns a page element into Qt text formats. style_of splits the inline style into declarations
 * with upper-case names. char_format starts from the format around the element and applies what
 * the element's name implies, then the inline style, so the style wins over the tag. block_format
 * sets margins and alignment, and alignment_of picks between text-align, the align attribute and
 * CENTER. The small parsers turn HTML font sizes, CSS lengths and colour text into points, pixels
 * and QColor, giving nullopt for what they cannot read.
 */
#include "platform/forms/qt/designview/ElementFormats.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/HtmlColour.h"
#include "platform/dhtml/style/CssStyleDeclaration.h"

#include <QFont>
#include <QStringList>
#include <QTextFormat>
#include <array>
#include <charconv>

namespace platform::forms::qt::designview {

namespace {

QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only ASCII letters change, so names compare byte for byte with the upper-case literals below.
std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string trimmed(std::string_view text)
{
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The points of the seven HTML font sizes.
constexpr std::array<double, 7> k_size_points = { 7.5, 10, 12, 13.5, 18, 24, 36 };

double size_points(int size)
{
    // Sizes outside 1 to 7 are clamped: 0 gives 7.5 points and 9 gives 36.
    return k_size_points[static_cast<std::size_t>(std::clamp(size, 1, 7) - 1)];
}

// FONT size: 1 to 7, or +n / -n from 3.
std::optional<double> font_size_points(std::string_view value)
{
    std::string text = trimmed(value);
    if (text.empty())
        return std::nullopt;
    int base = 0;
    std::string_view digits = text;
    // A sign makes the number relative to 3. So "+2" is size 5 (18 points), "-1" is size 2 (10
    // points), and a plain "5" is 18 points.
    if (text[0] == '+' || text[0] == '-') {
        base = 3;
        digits.remove_prefix(1);
    }
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // No digits after the sign, as in "+", gives no size.
    if (error != std::errc() || end == digits.data())
        return std::nullopt;
    return size_points(text[0] == '-' ? base - number : base + number);
}

// CSS font-size: a length, or a keyword.
std::optional<double> css_font_points(std::string_view value)
{
    static constexpr std::pair<std::string_view, double> keywords[] = { { "XX-SMALL", 9 }, { "X-SMALL", 10 },
        { "SMALL", 13 }, { "MEDIUM", 16 }, { "LARGE", 18 }, { "X-LARGE", 24 }, { "XX-LARGE", 32 } };
    std::string text = upper(trimmed(value));
    for (auto [name, px] : keywords) {
        // Keywords are in pixels, and 0.75 turns them into points, so MEDIUM is 16 pixels, which
        // is 12 points.
        if (text == name)
            return px * 0.75;
    }
    // Lengths go through pixels, so "12px" is 9 points and "9pt" comes back as 9. Zero and
    // negative sizes are dropped.
    if (auto px = pixels(text); px && *px > 0)
        return *px * 0.75;
    return std::nullopt;
}

void set_families(QTextCharFormat& format, std::string_view faces)
{
    QStringList families;
    for (const QString& face : qstring(faces).split(',', Qt::SkipEmptyParts)) {
        QString name = face.trimmed();
        // A name that opens with a quote loses its first and last characters. For example, "Times
        // New Roman", serif gives Times New Roman and serif.
        if (name.size() >= 2 && (name.startsWith('"') || name.startsWith('\'')))
            name = name.mid(1, name.size() - 2);
        if (!name.isEmpty())
            families << name;
    }
    // With no name left, the format keeps the families it had.
    if (!families.isEmpty())
        format.setFontFamilies(families);
}

void apply_style(QTextCharFormat& format, const StyleDeclarations& style)
{
    // Declarations apply in order, so when a name repeats, the last one wins.
    for (const auto& [name, value] : style) {
        if (name == "COLOR") {
            if (auto colour = page_colour(value))
                format.setForeground(*colour);
        } else if (name == "BACKGROUND-COLOR" || name == "BACKGROUND") {
            if (auto colour = page_colour(value))
                format.setBackground(*colour);
        } else if (name == "FONT-FAMILY") {
            set_families(format, value);
        } else if (name == "FONT-SIZE") {
            if (auto points = css_font_points(value))
                format.setFontPointSize(*points);
        } else if (name == "FONT-WEIGHT") {
            std::string weight = upper(value);
            int number = 0;
            // A word leaves number at 0, so "700" and "BOLD" are bold while "500" and "NORMAL" are
            // not.
            std::from_chars(weight.data(), weight.data() + weight.size(), number);
            format.setFontWeight(weight == "BOLD" || weight == "BOLDER" || number >= 600 ? QFont::Bold : QFont::Normal);
        } else if (name == "FONT-STYLE") {
            // Any value other than NORMAL, OBLIQUE included, is italic.
            format.setFontItalic(upper(value) != "NORMAL");
        } else if (name == "TEXT-DECORATION") {
            std::string decoration = upper(value);
            // Each line kind is found as a substring, so "NONE" clears all three and "UNDERLINE
            // LINE-THROUGH" sets two.
            format.setFontUnderline(decoration.find("UNDERLINE") != std::string::npos);
            format.setFontStrikeOut(decoration.find("LINE-THROUGH") != std::string::npos);
            format.setFontOverline(decoration.find("OVERLINE") != std::string::npos);
        }
    }
}

bool is_one_of(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        if (name == QLatin1String(n))
            return true;
    }
    return false;
}

}  // namespace

StyleDeclarations style_of(const dhtml::Element& element)
{
    StyleDeclarations declarations;
    std::optional<std::string> attribute = element.attribute("style");
    if (!attribute || attribute->empty())
        return declarations;
    // The canonical text: "NAME: value; NAME: value".
    std::string text = dhtml::CssStyleDeclaration(*attribute).cssText();
    std::size_t start = 0;
    while (start < text.size()) {
        // Cutting at "; " relies on that canonical form. A declaration without a colon is skipped,
        // and a value keeps any colon after the first one, as in a url.
        std::size_t end = text.find("; ", start);
        std::string_view declaration = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::size_t colon = declaration.find(':');
        if (colon != std::string_view::npos)
            declarations.emplace_back(upper(trimmed(declaration.substr(0, colon))), trimmed(declaration.substr(colon + 1)));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return declarations;
}

// Returns the first declaration of that name, or an empty string. The name must be upper case to
// match.
std::string style_value(const StyleDeclarations& style, std::string_view name)
{
    for (const auto& [key, value] : style) {
        if (key == name)
            return value;
    }
    return {};
}

std::optional<QColor> page_colour(std::string_view text)
{
    std::string value = trimmed(text);
    if (value.empty())
        return std::nullopt;
    // The text goes through the page's own colour normalizing before Qt parses it. What Qt cannot
    // read gives no colour.
    std::string normal = dhtml::normalized_colour(value);
    QColor colour = QColor::fromString(qstring(normal));
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

std::optional<double> pixels(std::string_view text)
{
    std::string value = upper(trimmed(text));
    // A percentage has no pixel size, so "50%" gives nullopt.
    if (value.empty() || value.ends_with('%'))
        return std::nullopt;
    double factor = 1;
    if (value.ends_with("PX")) {
        value.resize(value.size() - 2);
    } else if (value.ends_with("PT")) {
        value.resize(value.size() - 2);
        // Points become pixels at 4/3, so "9pt" is 12 pixels. A bare number such as "40" counts as
        // pixels.
        factor = 4.0 / 3.0;
    }
    double number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end == value.data())
        return std::nullopt;
    return number * factor;
}

QString upper_name(const dhtml::Element& element)
{
    return qstring(element.name()).toUpper();
}

QTextCharFormat base_format()
{
    QTextCharFormat format;
    // 12 points in a serif face, which equals HTML size 3 and CSS MEDIUM above.
    format.setFontFamilies(QStringList { "Times New Roman", "Liberation Serif", "DejaVu Serif", "serif" });
    format.setFontPointSize(12);
    format.setForeground(QColor(Qt::black));
    return format;
}

QTextCharFormat char_format(const dhtml::Element& element, const StyleDeclarations& style, QTextCharFormat format)
{
    // The format comes by value from the enclosing element, so nested tags build on it. Only the
    // first name group that matches applies.
    QString name = upper_name(element);
    if (is_one_of(name, { "B", "STRONG", "TH" })) {
        format.setFontWeight(QFont::Bold);
    } else if (is_one_of(name, { "I", "EM", "CITE", "VAR", "DFN", "ADDRESS" })) {
        format.setFontItalic(true);
    } else if (is_one_of(name, { "U", "INS" })) {
        format.setFontUnderline(true);
    } else if (is_one_of(name, { "S", "STRIKE", "DEL" })) {
        format.setFontStrikeOut(true);
    } else if (is_one_of(name, { "TT", "CODE", "KBD", "SAMP", "PRE", "XMP", "LISTING" })) {
        format.setFontFamilies(QStringList { "Courier New", "Liberation Mono", "DejaVu Sans Mono", "monospace" });
        if (is_one_of(name, { "PRE", "XMP", "LISTING" }))
            format.setFontPointSize(10);
    } else if (name == "BIG") {
        // Sizes are relative to the surrounding text: 12 points becomes 14.4 under BIG and 10
        // under SMALL.
        format.setFontPointSize(format.fontPointSize() * 1.2);
    } else if (name == "SMALL") {
        format.setFontPointSize(format.fontPointSize() / 1.2);
    } else if (name == "SUB") {
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    } else if (name == "SUP") {
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (name.size() == 2 && name[0] == 'H' && name[1] >= '1' && name[1] <= '6') {
        static constexpr std::array<double, 6> heading_points = { 24, 18, 13.5, 12, 10, 7.5 };
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(heading_points[static_cast<std::size_t>(name[1].unicode() - '1')]);
    } else if (name == "FONT") {
        if (auto face = element.attribute("face"))
            set_families(format, *face);
        if (auto size = element.attribute("size")) {
            if (auto points = font_size_points(*size))
                format.setFontPointSize(*points);
        }
        if (auto color = element.attribute("color")) {
            if (auto colour = page_colour(*color))
                format.setForeground(*colour);
        }
    } else if (name == "A" && element.attribute("href")) {
        format.setAnchor(true);
        format.setAnchorHref(qstring(*element.attribute("href")));
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 0, 255));
    }
    apply_style(format, style);
    return format;
}

std::optional<Qt::Alignment> alignment_of(const dhtml::Element& element, const StyleDeclarations& style)
{
    // text-align wins over the align attribute, which wins over a CENTER element. MIDDLE counts as
    // centre, and an unknown value gives nullopt, so the block keeps its default alignment.
    std::string align = upper(style_value(style, "TEXT-ALIGN"));
    if (align.empty())
        align = upper(element.attribute("align").value_or(""));
    if (align.empty() && upper_name(element) == "CENTER")
        align = "CENTER";
    if (align == "CENTER" || align == "MIDDLE")
        return Qt::AlignHCenter;
    if (align == "RIGHT")
        return Qt::AlignRight;
    if (align == "LEFT")
        return Qt::AlignLeft;
    if (align == "JUSTIFY")
        return Qt::AlignJustify;
    return std::nullopt;
}

QTextBlockFormat block_format(const dhtml::Element& element, const StyleDeclarations& style, int indent)
{
    // The block format starts fresh rather than inherited; only the left margin carries the
    // caller's indent.
    QTextBlockFormat format;
    QString name = upper_name(element);
    if (name == "P" || name == "UL" || name == "OL" || name == "DL") {
        format.setTopMargin(6);
        format.setBottomMargin(6);
    } else if (name.size() == 2 && name[0] == 'H' && name[1] >= '1' && name[1] <= '6') {
        format.setTopMargin(10);
        format.setBottomMargin(10);
    } else if (is_one_of(name, { "PRE", "XMP", "LISTING" })) {
        // Preformatted blocks keep their lines unbroken.
        format.setNonBreakableLines(true);
    }
    format.setLeftMargin(indent);
    if (auto alignment = alignment_of(element, style))
        format.setAlignment(*alignment);
    return format;
}

}  // namespace platform::forms::qt::designview
