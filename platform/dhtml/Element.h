#pragma once

#include "platform/dhtml/Node.h"
#include "platform/dhtml/TagNames.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dhtml {

// An element. Its start tag is its source span; its attributes are read from
// that text when asked for, and a change of them rewrites the start tag in the
// canonical form (upper-case name, double-quoted values).
class ContentCache;
class ElementStyle;

class Element final : public Node {
public:
    enum class Kind : std::uint8_t {
        tagged,          // has a start tag
        implied,         // html, head or body the source never wrote
        end_tag_marker,  // an end tag that closed nothing; kept where it stands, a leaf
    };

    explicit Element(Document* document) : Node(document, NodeType::element) {}

    Kind kind() const { return m_kind; }
    Tag tag() const { return m_tag; }
    // The name as the source writes it ("App.Dev-\"Brenix\"" for a page stamp).
    std::string_view name() const;
    // The end tag's bytes; empty when the end tag was implied.
    const Span& end_tag() const { return m_end_tag; }
    // Whether the element holds content up to its end tag (or to where the page
    // closes it): false for void elements and the tags read as leaves (a second
    // BODY, a page stamp, a self-closed tag in SVG).
    bool takes_content() const { return m_takes_content; }
    // How the element's content is read: by its tag, but as markup in SVG and MathML.
    ContentModel content_model() const;
    // Whether the element, left open by the end of its source, reads all that
    // follows it as its text: PLAINTEXT, or a script left inside an escape
    // ("<!--<script>") that no end tag can end.
    bool reads_to_end() const;

    // Attribute names compare ignoring letter case; values come decoded.
    std::optional<std::string> attribute(std::string_view name) const;
    // Every attribute as name (as written) and decoded value, first of each name.
    std::vector<std::pair<std::string, std::string>> attributes() const;
    void set_attribute(std::string_view name, std::string_view value);
    void remove_attribute(std::string_view name);

    // The element's content as HTML; a put parses the text in the element's
    // place (document-level text gives the element only the body's content).
    // A view that reads and puts the content at every key hands its cache.
    std::string innerHTML() const;
    std::string innerHTML(ContentCache& cache) const;
    void set_innerHTML(std::string_view html);
    void set_innerHTML(std::string_view html, ContentCache& cache);
    // The element's text as a reader sees it: line breaks for BR and between
    // blocks, nothing of scripts, styles and comments. A put replaces the content
    // with the text (line ends become BR).
    std::string innerText() const;
    void set_innerText(std::string_view text);

    // The inline style; each put writes the style attribute back.
    ElementStyle style();

    // The upper-case name ("P"); an end tag that closed nothing gives "/P".
    std::string tagName() const;
    std::string id() const;
    void set_id(std::string_view id);
    std::string onclick() const;
    void set_onclick(std::string_view script);
    std::string ondblclick() const;
    void set_ondblclick(std::string_view script);
    std::string onkeypress() const;
    void set_onkeypress(std::string_view script);
    std::string onmousemove() const;
    void set_onmousemove(std::string_view script);
    std::string onmouseout() const;
    void set_onmouseout(std::string_view script);

private:
    friend class Document;
    friend class TreeBuilder;

    std::string attribute_or_empty(std::string_view name) const;
    void write_attributes(const std::vector<std::pair<std::string, std::string>>& attributes);

    Span m_end_tag;
    std::uint32_t m_name_length = 0;
    Tag m_tag = Tag::unknown;
    Kind m_kind = Kind::tagged;
    bool m_takes_content = false;
};

}  // namespace platform::dhtml
