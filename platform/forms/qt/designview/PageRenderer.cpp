/*
 * Walks the page's body depth first and writes it into a QTextDocument through one cursor, while a
 * PositionMap records where each shown node lands so positions can be converted both ways. render
 * sets up the document, cursor and map, then render_children and render_node send each node to a
 * method for its kind of element. All of these methods share the cursor and a few flags (pending
 * break, empty block, last blank, preformatted), which decide when a new block starts and which
 * blanks show. Block, list and table methods save the indent and line format on entry and restore
 * them on exit, so a nested element does not pass them on to later siblings.
 */
#include "platform/forms/qt/designview/PageRenderer.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/Element.h"
#include "platform/dhtml/TagNames.h"
#include "platform/dhtml/Text.h"
#include "platform/files/DrivePath.h"
#include "platform/forms/qt/designview/ElementFormats.h"
#include "platform/forms/qt/designview/ObjectPictures.h"
#include "platform/text/Utf8.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <vector>

namespace platform::forms::qt::designview {

using dhtml::Element;
using dhtml::Node;
using dhtml::NodeType;
using dhtml::Tag;

namespace {

// U+2028, which QTextDocument shows as a line break within the current block, so a br or a
// preformatted line end adds one character rather than a new block.
constexpr char16_t k_line_separator = 0x2028;
// Pixels added per blockquote or dd level; render_list also divides the pixel indent by it to get
// list indent levels, e.g. an indent of 80 adds 2.
constexpr int k_blockquote_indent = 40;

QString qstring(std::string_view text)
{
    // The size is passed so the string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool is_blank(char32_t c)
{
    // The blanks that collapse outside preformatted text; other Unicode spaces are shown as they
    // are.
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}

// Reads a leading integer: "100%" gives 100 because from_chars stops at the first non-digit, while
// "", "abc", " 5" or "+5" give the fallback, since from_chars takes neither leading blanks nor a
// plus sign; a number too large for int also gives the fallback.
int number_attribute(const Element& element, std::string_view name, int fallback)
{
    std::optional<std::string> value = element.attribute(name);
    if (!value)
        return fallback;
    int number = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    return error == std::errc() && end != value->data() ? number : fallback;
}

// Parses "50%" as a percentage length and anything else through pixels as a fixed length; a lone
// "%" or an unparsable value gives nullopt, so callers keep their default.
std::optional<QTextLength> length_of(std::string_view value)
{
    std::string text(value);
    if (text.ends_with('%')) {
        double percent = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, percent);
        if (error == std::errc() && end != text.data())
            return QTextLength(QTextLength::PercentageLength, percent);
        return std::nullopt;
    }
    if (auto px = pixels(text))
        return QTextLength(QTextLength::FixedLength, *px);
    return std::nullopt;
}

// Elements that produce nothing, children included: document metadata, scripts, table column
// definitions, image map areas, end tag markers, and unknown tags whose names are not valid
// element names.
bool skipped_element(const Element& element)
{
    switch (element.tag()) {
    case Tag::head:
    case Tag::script:
    case Tag::style:
    case Tag::title:
    case Tag::meta:
    case Tag::link:
    case Tag::base:
    case Tag::template_:
    case Tag::noscript:
    case Tag::noframes:
    case Tag::noembed:
    case Tag::param:
    case Tag::area:
    case Tag::col:
    case Tag::colgroup:
        return true;
    default:
        return element.kind() == Element::Kind::end_tag_marker
            || (element.tag() == Tag::unknown && !dhtml::is_valid_element_name(element.name()));
    }
}

// Block elements in dhtml's sense plus the tags listed here; all of them get a block of their own
// through render_block.
bool is_block_element(const Element& element)
{
    Tag tag = element.tag();
    return dhtml::is_block(tag) || tag == Tag::marquee || tag == Tag::xmp || tag == Tag::listing
        || tag == Tag::plaintext || tag == Tag::dd || tag == Tag::dt || tag == Tag::li || tag == Tag::caption;
}

// Tags whose content keeps its blanks and line ends; render_block sets m_preformatted for them.
bool is_preformatted(const Element& element)
{
    Tag tag = element.tag();
    return tag == Tag::pre || tag == Tag::xmp || tag == Tag::listing || tag == Tag::plaintext;
}

// Elements drawn as one picture by render_field instead of by rendering their children.
bool is_field(const Element& element)
{
    switch (element.tag()) {
    case Tag::input:
    case Tag::select:
    case Tag::textarea:
    case Tag::button:
    case Tag::iframe:
    case Tag::object:
    case Tag::embed:
    case Tag::applet:
        return true;
    default:
        return false;
    }
}

// The small grey-on-pale-yellow text of the tag display markers, independent of the surrounding
// formats.
QTextCharFormat marker_format()
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList { "Arial", "Liberation Sans", "DejaVu Sans", "sans-serif" });
    format.setFontPointSize(7);
    format.setFontWeight(QFont::Normal);
    format.setForeground(QColor(0x60, 0x60, 0x60));
    format.setBackground(QColor(0xFF, 0xF3, 0xB0));
    return format;
}

}  // namespace

// The options and the cache are held by reference and must outlive the renderer.
PageRenderer::PageRenderer(const RenderOptions& options, ImageCache& images) : m_options(options), m_images(images) {}

// Builds a fresh document on each call; the body's text attribute sets the default foreground
// before the body's own styles are merged into it.
RenderedPage PageRenderer::render(dhtml::Document& page)
{
    RenderedPage result;
    result.document = std::make_unique<QTextDocument>();
    m_document = result.document.get();
    // No undo history is kept for the build, and the edit block groups all insertions into one
    // change.
    m_document->setUndoRedoEnabled(false);
    m_document->setDocumentMargin(8);
    m_map = &result.map;
    m_cursor = QTextCursor(m_document);
    m_cursor.beginEditBlock();
    QTextCharFormat format = base_format();
    // A page without a body gives an empty document and an empty map.
    if (Element* body = page.body()) {
        if (auto colour = page_colour(body->attribute("bgcolor").value_or("")))
            result.background = *colour;
        if (auto colour = page_colour(body->attribute("text").value_or("")))
            format.setForeground(*colour);
        QTextCharFormat chars = char_format(*body, style_of(*body), format);
        // A style background-color overrides the bgcolor attribute.
        if (auto colour = page_colour(style_value(style_of(*body), "BACKGROUND-COLOR")))
            result.background = *colour;
        // The body's background is returned as the page colour rather than painted under every
        // character.
        chars.clearBackground();
        m_cursor.setBlockCharFormat(chars);
        // Position 0 maps to the body, so places before any shown content resolve to it.
        m_map->add_block(0, *body);
        render_children(*body, chars);
    }
    m_cursor.endEditBlock();
    // Clearing these leaves the renderer with no pointer into the document that the caller now
    // owns.
    m_document = nullptr;
    m_map = nullptr;
    m_cursor = QTextCursor();
    return result;
}

void PageRenderer::render_children(Node& parent, const QTextCharFormat& format)
{
    for (Node* child = parent.firstChild(); child; child = child->nextSibling())
        render_node(*child, format);
}

void PageRenderer::render_node(Node& node, const QTextCharFormat& format)
{
    // Nodes that are neither text nor element show nothing.
    if (node.type() == NodeType::text)
        render_text(static_cast<dhtml::Text&>(node), format);
    else if (node.is_element())
        render_element(static_cast<Element&>(node), format);
}

void PageRenderer::render_element(Element& element, const QTextCharFormat& format)
{
    // The children of a skipped element are skipped too, since nothing below this point is reached
    // for it.
    if (skipped_element(element))
        return;
    StyleDeclarations style = style_of(element);
    std::string position = style_value(style, "POSITION");
    // Checked before the tag, so any absolutely positioned element, a table or an image included,
    // goes into a frame.
    if (position == "absolute" || position == "ABSOLUTE") {
        render_positioned(element, format);
        return;
    }
    switch (element.tag()) {
    case Tag::br: {
        // A br after a finished block first opens the pending line, so the break lands after that
        // block.
        open_line(format);
        if (m_options.show_tags)
            tag_marker("<BR>");
        int at = m_cursor.position();
        m_cursor.insertText(QString(QChar(k_line_separator)), format);
        // The separator is one character mapped to the br as an object; setting m_after_blank
        // makes leading blanks of the next line collapse away.
        m_map->add_object(at, 1, element);
        m_block_empty = false;
        m_after_blank = true;
        return;
    }
    case Tag::img:
        if (m_options.show_tags)
            tag_marker("<IMG>");
        render_image(element, format);
        return;
    case Tag::hr:
        render_rule(element);
        return;
    case Tag::ul:
    case Tag::ol:
    case Tag::dir:
    case Tag::menu:
        render_list(element, format);
        return;
    case Tag::table:
        render_table(element, format);
        return;
    default:
        break;
    }
    if (is_field(element)) {
        if (m_options.show_tags)
            tag_marker("<" + upper_name(element) + ">");
        render_field(element, format);
        return;
    }
    if (is_block_element(element)) {
        render_block(element, format);
        return;
    }
    // Inline elements merge their formats into the inherited one and add no block.
    QTextCharFormat inner = char_format(element, style, format);
    if (m_options.show_tags)
        tag_marker("<" + upper_name(element) + ">");
    render_children(element, inner);
    // Void elements get no closing marker.
    if (m_options.show_tags && !dhtml::is_void(element.tag()))
        tag_marker("</" + upper_name(element) + ">");
}

// Converts the node's UTF-8 into runs of characters shown one after another, each mapped with the
// code point offset of its first character. A run ends wherever a character is dropped, so offsets
// inside a run stay consecutive, and wherever the UTF-16 width changes, so each run has one or two
// units for every character. E.g. "a  b" outside pre gives "a " at offset 0 and "b" at offset 3.
void PageRenderer::render_text(dhtml::Text& text, const QTextCharFormat& format)
{
    std::string data = text.data();
    QString run;
    std::uint32_t run_offset = 0;
    std::uint32_t run_count = 0;
    bool run_wide = false;
    // Writes the pending run and records it at the cursor position it was inserted at.
    auto flush = [&] {
        if (run_count == 0)
            return;
        int at = m_cursor.position();
        m_cursor.insertText(run, format);
        m_map->add_text(at, text, run_offset, run_count, run_wide);
        run.clear();
        run_count = 0;
    };
    std::size_t byte = 0;
    // index counts code points, dropped ones included, so it stays the offset within the node's
    // data.
    for (std::uint32_t index = 0; byte < data.size(); ++index) {
        char32_t c = text::decode_at(data, byte);
        if (m_preformatted) {
            // A line end just after the start tag is not part of the content.
            bool skip = c == U'\r' || (c == U'\n' && m_skip_line_end);
            // The skip lasts through a \r, so "\r\n" right after the start tag is dropped whole
            // and any other character ends it; a \r alone is always dropped, so "\r\n" later on
            // shows as one line break.
            m_skip_line_end = m_skip_line_end && c == U'\r';
            if (skip) {
                flush();
                continue;
            }
            if (c == U'\n')
                c = k_line_separator;
            m_after_blank = false;
        } else if (is_blank(c)) {
            // Only the first blank of a sequence shows, as one space; m_after_blank is true at
            // each block start, so a block's leading blanks vanish.
            if (m_after_blank) {
                flush();
                continue;
            }
            c = U' ';
            m_after_blank = true;
        } else {
            m_after_blank = false;
        }
        // Characters above U+FFFF take two UTF-16 units in the document, which PositionMap needs
        // in order to convert positions.
        bool wide = c > 0xFFFF;
        if (run_count > 0 && wide != run_wide)
            flush();
        if (run_count == 0) {
            // Only the first character of a run opens a pending line, so a text node made only of
            // collapsed blanks adds no block.
            open_line(format);
            run_offset = index;
            run_wide = wide;
        }
        if (wide) {
            run.append(QChar(QChar::highSurrogate(c)));
            run.append(QChar(QChar::lowSurrogate(c)));
        } else {
            run.append(QChar(static_cast<char16_t>(c)));
        }
        ++run_count;
        m_block_empty = false;
    }
    flush();
}

// An empty current block that no finished block closed, such as the one a parent just started for
// <div><p>, takes the new format instead of leaving an empty line; otherwise a new block is
// inserted. Tag markers leave m_block_empty set, so with tag display on, a nested block shares the
// line of its parent's marker.
void PageRenderer::start_block(const QTextBlockFormat& format, const QTextCharFormat& chars)
{
    if (m_block_empty && !m_break_pending) {
        m_cursor.mergeBlockFormat(format);
        m_cursor.setBlockCharFormat(chars);
    } else {
        m_cursor.insertBlock(format, chars);
    }
    m_block_empty = true;
    m_break_pending = false;
    m_after_blank = true;
}

// Called before inline content: after end_block it inserts the new line in m_line_format, the
// enclosing block's format without vertical margins, so text that follows a nested block continues
// its parent. Without a pending break it does nothing.
void PageRenderer::open_line(const QTextCharFormat& format)
{
    if (!m_break_pending)
        return;
    m_cursor.insertBlock(m_line_format, format);
    m_break_pending = false;
    m_block_empty = true;
    m_after_blank = true;
}

void PageRenderer::tag_marker(const QString& text)
{
    QTextCharFormat format = marker_format();
    open_line(format);
    m_cursor.insertText(text, format);
}

// Saves indent, preformatted state and line format, renders the element in its own block, then
// restores them, so the content after the block is laid out as the content before it was.
void PageRenderer::render_block(Element& element, const QTextCharFormat& format)
{
    StyleDeclarations style = style_of(element);
    QTextCharFormat chars = char_format(element, style, format);
    int indent = m_indent;
    bool preformatted = m_preformatted;
    QTextBlockFormat line_format = m_line_format;
    // Each nesting level adds 40 pixels, e.g. a dd inside a blockquote gets 80.
    if (element.tag() == Tag::blockquote || element.tag() == Tag::dd)
        m_indent += k_blockquote_indent;
    if (is_preformatted(element)) {
        m_preformatted = true;
        // The first line end inside the element is dropped; see render_text.
        m_skip_line_end = true;
    }
    QTextBlockFormat block = block_format(element, style, m_indent);
    // A block without its own alignment takes the enclosing one, e.g. a p inside a centred div.
    if (!block.hasProperty(QTextFormat::BlockAlignment) && line_format.hasProperty(QTextFormat::BlockAlignment))
        block.setAlignment(line_format.alignment());
    start_block(block, chars);
    // Recorded after start_block, so the map points into the block that holds the element, whether
    // reused or new.
    m_map->add_block(m_cursor.position(), element);
    m_line_format = block;
    // Lines that follow a nested block keep this block's format but not its top and bottom
    // margins, so they add no spacing of their own.
    m_line_format.setTopMargin(0);
    m_line_format.setBottomMargin(0);
    if (m_options.show_tags)
        tag_marker("<" + upper_name(element) + ">");
    render_children(element, chars);
    if (m_options.show_tags)
        tag_marker("</" + upper_name(element) + ">");
    // Content after the element goes on a new line in the enclosing format.
    end_block();
    m_after_blank = true;
    m_indent = indent;
    m_preformatted = preformatted;
    m_skip_line_end = false;
    m_line_format = line_format;
}

// Each li becomes a block of one QTextList; children other than li are rendered as they would be
// elsewhere, in the list's format. The list's block is started first, so the first item reuses it
// when nothing shows before that item, and the list and the item then map to the same position.
void PageRenderer::render_list(Element& list, const QTextCharFormat& format)
{
    StyleDeclarations style = style_of(list);
    QTextCharFormat chars = char_format(list, style, format);
    ++m_list_depth;
    QTextListFormat list_format;
    // The QTextList indent level is the list depth plus one per 40 pixels of blockquote indent,
    // e.g. a second-level list inside one blockquote gets 3.
    list_format.setIndent(m_list_depth + m_indent / k_blockquote_indent);
    std::string type = list.attribute("type").value_or("");
    if (list.tag() == Tag::ol) {
        list_format.setStyle(type == "a" ? QTextListFormat::ListLowerAlpha
                : type == "A"            ? QTextListFormat::ListUpperAlpha
                : type == "i"            ? QTextListFormat::ListLowerRoman
                : type == "I"            ? QTextListFormat::ListUpperRoman
                                         : QTextListFormat::ListDecimal);
    } else {
        // Unordered lists use disc, circle, then square by depth unless type names one; depth 3
        // and deeper all use squares, and unlisted ol types number in decimal.
        QTextListFormat::Style by_depth = m_list_depth == 1 ? QTextListFormat::ListDisc
            : m_list_depth == 2                           ? QTextListFormat::ListCircle
                                                          : QTextListFormat::ListSquare;
        list_format.setStyle(type == "circle" ? QTextListFormat::ListCircle
                : type == "square"            ? QTextListFormat::ListSquare
                : type == "disc"              ? QTextListFormat::ListDisc
                                              : by_depth);
    }
    QTextBlockFormat line_format = m_line_format;
    start_block(block_format(list, style, m_indent), chars);
    m_map->add_block(m_cursor.position(), list);
    if (m_options.show_tags)
        tag_marker("<" + upper_name(list) + ">");
    QTextList* shown = nullptr;
    for (Node* child = list.firstChild(); child; child = child->nextSibling()) {
        if (!child->is_element() || static_cast<Element*>(child)->tag() != Tag::li) {
            render_node(*child, chars);
            continue;
        }
        auto& item = static_cast<Element&>(*child);
        StyleDeclarations item_style = style_of(item);
        QTextCharFormat item_chars = char_format(item, item_style, chars);
        // Items take no pixel indent of their own; the list's indent level places them.
        QTextBlockFormat item_block = block_format(item, item_style, 0);
        start_block(item_block, item_chars);
        // The first item creates the list, and later items join the same list even when other
        // blocks lie between them.
        if (!shown)
            shown = m_cursor.createList(list_format);
        else
            shown->add(m_cursor.block());
        m_map->add_block(m_cursor.position(), item);
        // Lines that follow a nested block inside the item continue in the item's format.
        m_line_format = item_block;
        if (m_options.show_tags)
            tag_marker("<LI>");
        render_children(item, item_chars);
        end_block();
    }
    end_block();
    --m_list_depth;
    m_line_format = line_format;
}

// Collects the rows, lays the cells out on a grid that honours rowspan and colspan, then creates
// one QTextTable, merges the spanned cells and renders each cell's children at its first position.
// Only rows directly under the table or under tbody, thead or tfoot count, and a caption is
// rendered as a block before the table.
void PageRenderer::render_table(Element& table, const QTextCharFormat& format)
{
    struct Placed {
        Element* cell;
        Element* row;
        int row_index;
        int column;
        int rows;
        int columns;
    };
    std::vector<Element*> rows;
    for (Node* child = table.firstChild(); child; child = child->nextSibling()) {
        if (!child->is_element())
            continue;
        auto& element = static_cast<Element&>(*child);
        if (element.tag() == Tag::tr) {
            rows.push_back(&element);
        } else if (element.tag() == Tag::tbody || element.tag() == Tag::thead || element.tag() == Tag::tfoot) {
            for (Node* row = element.firstChild(); row; row = row->nextSibling()) {
                if (row->is_element() && static_cast<Element*>(row)->tag() == Tag::tr)
                    rows.push_back(static_cast<Element*>(row));
            }
        } else if (element.tag() == Tag::caption) {
            render_block(element, format);
        }
    }
    // The grid: each cell at its row and first free column, spanning as it asks.
    std::vector<Placed> placed;
    // taken[r] marks the columns of row r already covered, either by a cell of that row or by a
    // rowspan from above; each row grows as spans need.
    std::vector<std::vector<bool>> taken(rows.size());
    int columns = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int column = 0;
        for (Node* child = rows[r]->firstChild(); child; child = child->nextSibling()) {
            if (!child->is_element())
                continue;
            auto& cell = static_cast<Element&>(*child);
            if (cell.tag() != Tag::td && cell.tag() != Tag::th)
                continue;
            // A cell skips columns that earlier spans hold: with <td rowspan=2>A<td>B in row 0 and
            // <td>C in row 1, A takes column 0 of both rows, B takes column 1, and C, finding
            // column 0 taken, takes column 1.
            while (column < static_cast<int>(taken[r].size()) && taken[r][static_cast<std::size_t>(column)])
                ++column;
            // Both spans are at least 1, and rowspan cannot reach past the last row, e.g.
            // rowspan=5 in the second of three rows gives 2.
            int row_span = std::clamp(number_attribute(cell, "rowspan", 1), 1, static_cast<int>(rows.size() - r));
            int column_span = std::clamp(number_attribute(cell, "colspan", 1), 1, 1000);
            for (int dr = 0; dr < row_span; ++dr) {
                std::vector<bool>& line = taken[r + static_cast<std::size_t>(dr)];
                if (line.size() < static_cast<std::size_t>(column + column_span))
                    line.resize(static_cast<std::size_t>(column + column_span), false);
                for (int dc = 0; dc < column_span; ++dc)
                    line[static_cast<std::size_t>(column + dc)] = true;
            }
            placed.push_back(Placed { &cell, rows[r], static_cast<int>(r), column, row_span, column_span });
            column += column_span;
            // columns ends as the widest row's extent, which sizes the QTextTable.
            columns = std::max(columns, column);
        }
    }
    // A table without cells shows nothing, though its caption has already been rendered.
    if (placed.empty())
        return;

    QTextTableFormat table_format;
    // A border attribute that is empty or not a number counts as 1; an absent one, or 0, gives the
    // dotted outline.
    int border = table.attribute("border") ? number_attribute(table, "border", 1) : 0;
    if (border > 0) {
        table_format.setBorder(border);
        table_format.setBorderStyle(QTextFrameFormat::BorderStyle_Outset);
        table_format.setBorderBrush(QColor(0x80, 0x80, 0x80));
    } else {
        // Borderless tables show a dotted outline while the page is edited.
        table_format.setBorder(1);
        table_format.setBorderStyle(QTextFrameFormat::BorderStyle_Dotted);
        table_format.setBorderBrush(QColor(0xB0, 0xB0, 0xB0));
    }
    table_format.setCellPadding(number_attribute(table, "cellpadding", 1));
    table_format.setCellSpacing(number_attribute(table, "cellspacing", 2));
    table_format.setMargin(2);
    if (auto width = length_of(table.attribute("width").value_or("")))
        table_format.setWidth(*width);
    if (auto colour = page_colour(table.attribute("bgcolor").value_or("")))
        table_format.setBackground(*colour);
    StyleDeclarations table_style = style_of(table);
    if (auto alignment = alignment_of(table, table_style))
        table_format.setAlignment(*alignment);

    if (m_options.show_tags)
        tag_marker("<TABLE>");
    // Spans are merged before any cell is filled, so cellAt returns the merged cell at each cell's
    // first row and column.
    QTextTable* shown = m_cursor.insertTable(static_cast<int>(rows.size()), columns, table_format);
    for (const Placed& p : placed) {
        if (p.rows > 1 || p.columns > 1)
            shown->mergeCells(p.row_index, p.column, p.rows, p.columns);
    }
    QTextBlockFormat line_format = m_line_format;
    int indent = m_indent;
    // Blockquote indent does not carry into cells.
    m_indent = 0;
    for (const Placed& p : placed) {
        QTextTableCell cell = shown->cellAt(p.row_index, p.column);
        StyleDeclarations style = style_of(*p.cell);
        QTextTableCellFormat cell_format = cell.format().toTableCellFormat();
        // A cell's bgcolor or valign wins over its row's; with neither, the cell is centred
        // vertically.
        std::string colour = p.cell->attribute("bgcolor").value_or(p.row->attribute("bgcolor").value_or(""));
        if (auto background = page_colour(colour))
            cell_format.setBackground(*background);
        std::string valign = p.cell->attribute("valign").value_or(p.row->attribute("valign").value_or(""));
        cell_format.setVerticalAlignment(valign == "top" || valign == "TOP" ? QTextCharFormat::AlignTop
                : valign == "bottom" || valign == "BOTTOM"              ? QTextCharFormat::AlignBottom
                                                                        : QTextCharFormat::AlignMiddle);
        cell.setFormat(cell_format);
        // The cursor moves into each cell in turn, and the flags are reset because every cell
        // begins with one empty block of its own.
        m_cursor = cell.firstCursorPosition();
        QTextBlockFormat block;
        // Horizontal alignment comes from the cell, then from the row, and a th without either is
        // centred.
        if (auto alignment = alignment_of(*p.cell, style))
            block.setAlignment(*alignment);
        else if (auto row_alignment = alignment_of(*p.row, style_of(*p.row)))
            block.setAlignment(*row_alignment);
        else if (p.cell->tag() == Tag::th)
            block.setAlignment(Qt::AlignHCenter);
        m_cursor.setBlockFormat(block);
        m_line_format = block;
        m_block_empty = true;
        m_break_pending = false;
        m_after_blank = true;
        m_map->add_block(m_cursor.position(), *p.cell);
        if (m_options.show_tags)
            tag_marker("<" + upper_name(*p.cell) + ">");
        render_children(*p.cell, char_format(*p.cell, style, format));
    }
    m_indent = indent;
    m_line_format = line_format;
    // NextBlock moves from the table's last cell to the block after the table, which counts as
    // empty so the next block start reuses it.
    m_cursor = shown->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_block_empty = true;
    m_break_pending = false;
    m_after_blank = true;
}

// Renders the element's children in a frame with a dashed border, offset by the style's LEFT and
// TOP as margins, where negative offsets count as 0. Only the children are rendered; the element
// itself is not sent through the tag switch. Afterwards the cursor leaves the frame for the block
// after it.
void PageRenderer::render_positioned(Element& element, const QTextCharFormat& format)
{
    StyleDeclarations style = style_of(element);
    QTextFrameFormat frame_format;
    frame_format.setBorder(1);
    frame_format.setBorderStyle(QTextFrameFormat::BorderStyle_Dashed);
    frame_format.setBorderBrush(QColor(0x90, 0x90, 0x90));
    frame_format.setPadding(2);
    if (auto left = pixels(style_value(style, "LEFT")))
        frame_format.setLeftMargin(std::max(*left, 0.0));
    if (auto top = pixels(style_value(style, "TOP")))
        frame_format.setTopMargin(std::max(*top, 0.0));
    if (auto width = length_of(style_value(style, "WIDTH")))
        frame_format.setWidth(*width);
    if (auto height = length_of(style_value(style, "HEIGHT")))
        frame_format.setHeight(*height);
    if (auto background = page_colour(style_value(style, "BACKGROUND-COLOR")))
        frame_format.setBackground(*background);
    // insertFrame leaves the cursor in the frame's first block, which the flags then treat as new
    // and empty.
    QTextFrame* frame = m_cursor.insertFrame(frame_format);
    m_block_empty = true;
    m_break_pending = false;
    m_after_blank = true;
    m_map->add_block(m_cursor.position(), element);
    QTextCharFormat inner = char_format(element, style, format);
    if (m_options.show_tags)
        tag_marker("<" + upper_name(element) + ">");
    // A block element gives its block format to the frame's first block.
    if (is_block_element(element)) {
        QTextBlockFormat block = block_format(element, style, 0);
        m_cursor.setBlockFormat(block);
        m_line_format = block;
    }
    render_children(element, inner);
    m_cursor = frame->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_block_empty = true;
    m_break_pending = false;
    m_after_blank = true;
}

// Turns a src value into a local file path, or returns an empty string when the picture is not to
// be read: file: URLs become local files, other URLs are not fetched, drive-letter and rooted
// paths are used as they are, and relative ones are joined to base_folder. E.g. "img\a%20b.png"
// with base "/site" gives "/site/img/a b.png".
QString PageRenderer::image_path(const std::string& source) const
{
    QString address = qstring(source).trimmed();
    if (address.isEmpty())
        return {};
    // Checked before "://", which file URLs also contain.
    if (address.startsWith("file:", Qt::CaseInsensitive))
        return QUrl(address).toLocalFile();
    if (address.contains("://"))
        return {};  // pictures on the web are not fetched while editing
    address.replace('\\', '/');
    // Escapes are decoded after backslashes become slashes, so an escaped backslash stays a
    // backslash.
    address = QUrl::fromPercentEncoding(address.toUtf8());
    bool drive = address.size() >= 2 && address[1] == ':' && address[0].isLetter();
    if (drive || address.startsWith('/'))
        return qstring(files::native_path(address.toStdString()));
    // A relative path with no base folder is not resolved.
    if (m_options.base_folder.empty())
        return {};
    return qstring(m_options.base_folder) + '/' + address;
}

// Adds the picture as a document resource once per name and inserts it as one character mapped to
// the img. Width and height come from the attributes, else from the picture, else 24 when the
// picture is missing.
void PageRenderer::render_image(Element& image, const QTextCharFormat& format)
{
    open_line(format);
    QString path = image_path(image.attribute("src").value_or(""));
    const QImage& picture = m_images.image(path);
    int width = number_attribute(image, "width", picture.isNull() ? 24 : picture.width());
    int height = number_attribute(image, "height", picture.isNull() ? 24 : picture.height());
    // Missing pictures share one placeholder per size, e.g. "missing:24x24"; real ones are named
    // by file URL, so each file is added once and each img scales it through its own image format.
    QString name = picture.isNull() ? QString("missing:%1x%2").arg(width).arg(height) : QUrl::fromLocalFile(path).toString();
    if (!m_document->resource(QTextDocument::ImageResource, QUrl(name)).isValid())
        m_document->addResource(QTextDocument::ImageResource, QUrl(name), picture.isNull() ? missing_picture(width, height) : picture);
    QTextImageFormat image_format;
    image_format.setName(name);
    image_format.setWidth(width);
    image_format.setHeight(height);
    int at = m_cursor.position();
    m_cursor.insertImage(image_format);
    m_map->add_object(at, 1, image);
    m_block_empty = false;
    m_after_blank = false;
}

// A rule is a block with a trailing horizontal ruler, 100% wide unless width asks otherwise, at
// the current indent. It maps as an object of length 0 at its block, and end_block sends the
// content after it to a new block.
void PageRenderer::render_rule(Element& rule)
{
    QTextBlockFormat format;
    QTextLength width(QTextLength::PercentageLength, 100);
    if (auto asked = length_of(rule.attribute("width").value_or("")))
        width = *asked;
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, width);
    format.setLeftMargin(m_indent);
    start_block(format, base_format());
    m_map->add_object(m_cursor.position(), 0, rule);
    if (m_options.show_tags)
        tag_marker("<HR>");
    end_block();
}

void PageRenderer::render_field(Element& field, const QTextCharFormat& format)
{
    open_line(format);
    // Every field gets its own resource, "field:1", "field:2" and so on, since its picture depends
    // on the field and the text format; render does not reset the counter, so names stay unique
    // across renders by the same renderer.
    QString name = QString("field:%1").arg(++m_fields_added);
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), field_picture(field, format));
    QTextImageFormat image_format;
    image_format.setName(name);
    int at = m_cursor.position();
    m_cursor.insertImage(image_format);
    m_map->add_object(at, 1, field);
    m_block_empty = false;
    m_after_blank = false;
}

}  // namespace platform::forms::qt::designview
