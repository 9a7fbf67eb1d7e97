#pragma once

#include "platform/forms/qt/designview/ImageCache.h"
#include "platform/forms/qt/designview/PositionMap.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>
#include <string>

class QTextDocument;

namespace platform::dhtml {
class Document;
class Element;
class Node;
class Text;
}

namespace platform::forms::qt::designview {

// What a rendering shows besides the page.
struct RenderOptions {
    bool show_tags = false;  // the tag display switch: markers before and after elements
    std::string base_folder;  // relative image addresses start here (a native folder)
};

// The page as a rich text document, with the map of where its nodes stand.
struct RenderedPage {
    std::unique_ptr<QTextDocument> document;
    PositionMap map;
    QColor background;  // the body's colour (invalid: none)
};

// Builds a text document from the page's body: paragraphs, headings, lists,
// tables, rules, images, line breaks, fonts, colours and links as the page
// asks for them; absolutely positioned elements in a frame at their offsets;
// the head, scripts, styles and comments show nothing. Blanks collapse as a
// browser collapses them, except in preformatted text.
class PageRenderer {
public:
    PageRenderer(const RenderOptions& options, ImageCache& images);
    RenderedPage render(dhtml::Document& page);

private:
    void render_children(dhtml::Node& parent, const QTextCharFormat& format);
    void render_node(dhtml::Node& node, const QTextCharFormat& format);
    void render_element(dhtml::Element& element, const QTextCharFormat& format);
    void render_text(dhtml::Text& text, const QTextCharFormat& format);
    void render_block(dhtml::Element& element, const QTextCharFormat& format);
    void render_list(dhtml::Element& list, const QTextCharFormat& format);
    void render_table(dhtml::Element& table, const QTextCharFormat& format);
    void render_positioned(dhtml::Element& element, const QTextCharFormat& format);
    void render_image(dhtml::Element& image, const QTextCharFormat& format);
    void render_rule(dhtml::Element& rule);
    void render_field(dhtml::Element& field, const QTextCharFormat& format);

    // Starts a block (reusing an empty current block that no finished block left).
    void start_block(const QTextBlockFormat& format, const QTextCharFormat& chars);
    // Content after a block goes into a new block.
    void end_block() { m_break_pending = true; }
    // Before inline content: the block a finished block left pending.
    void open_line(const QTextCharFormat& format);
    // A marker of the tag display, on the line the content goes on.
    void tag_marker(const QString& text);
    QString image_path(const std::string& source) const;

    const RenderOptions& m_options;
    ImageCache& m_images;
    QTextDocument* m_document = nullptr;
    PositionMap* m_map = nullptr;
    QTextCursor m_cursor;
    QTextBlockFormat m_line_format;  // the format of a pending block
    int m_indent = 0;  // pixels, blockquotes and definitions
    int m_list_depth = 0;
    int m_fields_added = 0;
    bool m_break_pending = false;
    bool m_block_empty = true;  // nothing shown yet in the current block
    bool m_after_blank = true;  // the last character shown is a collapsing blank (or none)
    bool m_preformatted = false;
    bool m_skip_line_end = false;  // at the start of preformatted text
};

}  // namespace platform::forms::qt::designview
