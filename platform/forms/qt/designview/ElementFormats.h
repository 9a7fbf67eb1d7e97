#pragma once

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::dhtml {
class Element;
}

// How the elements of a page look: their character and block formats, read from
// their names, presentational attributes (FONT face, size and color, align,
// bgcolor...) and inline style.
namespace platform::forms::qt::designview {

// The declarations of an element's inline style, names in upper case.
using StyleDeclarations = std::vector<std::pair<std::string, std::string>>;
StyleDeclarations style_of(const dhtml::Element& element);
std::string style_value(const StyleDeclarations& style, std::string_view name);

// A colour of the page ("#rrggbb", "#rgb", six digits, an HTML colour name).
std::optional<QColor> page_colour(std::string_view text);
// A CSS length or HTML size in pixels ("12px", "9pt", "40"); nullopt for a
// percentage or no length.
std::optional<double> pixels(std::string_view text);

// The format of the page's text before any element changes it.
QTextCharFormat base_format();
// The character format inside an element, from the format around it.
QTextCharFormat char_format(const dhtml::Element& element, const StyleDeclarations& style, QTextCharFormat format);
// The format of a block the element starts (alignment, margins), with the
// indent of the blocks around it.
QTextBlockFormat block_format(const dhtml::Element& element, const StyleDeclarations& style, int indent);
// The alignment an element asks for (align attribute, text-align), if any.
std::optional<Qt::Alignment> alignment_of(const dhtml::Element& element, const StyleDeclarations& style);
// The upper-case name of an element.
QString upper_name(const dhtml::Element& element);

}  // namespace platform::forms::qt::designview
