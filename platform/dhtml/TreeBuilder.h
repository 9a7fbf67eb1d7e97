#pragma once

#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagNames.h"
#include "platform/dhtml/Token.h"
#include "platform/dhtml/Tokenizer.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::dhtml {


// Builds the tree of one source text of a document. Lenient: every token
// becomes a node where it stands, in source order, so the tree written out
// gives the source back. End tags the source leaves out are implied for p, li,
// dt, dd, option, tr, td, th and the like; html, head and body are implied where
// missing; nothing is moved to another place (no foster parenting, no adoption).
class TreeBuilder {
public:
    TreeBuilder(Document& document, std::uint32_t source);

    // The whole page, under root (the document, or a holder element).
    void build_document(Node& root);
    // The text as content for the context element, under holder (the context
    // itself, or a holder of its tag). Returns false, leaving holder empty,
    // when the text is a page: an html, head or body start tag comes before any
    // other tag or text (later ones are leaves, as in a page's body).
    bool build_fragment(Element& holder, const Element& context);

    // Whether an end tag, on its way down the open elements to the one it ends,
    // passes (and so closes) an open element of another tag.
    static bool end_tag_passes(Tag end_tag, Tag open);
    // Elements that end the scope of a search for an open element (table, td...).
    static bool is_scope_boundary(Tag tag);

private:
    enum class Mode { before_html, before_head, in_head, after_head, in_body };

    struct PageText {};  // thrown inside a fragment at a document-level tag

    void run();
    void process_text(Token token);
    void process_start_tag(const Token& token);
    void process_end_tag(const Token& token);
    void process_body_start_tag(const Token& token, Tag tag);
    void ensure_body();
    void append_text(std::uint32_t begin, std::uint32_t end);
    Element* insert_element(const Token& token, Tag tag, bool leaf);
    void insert_leaf_marker(const Token& token);
    Element* create_implied(Tag tag, Document::Content content = Document::Content::taken);
    void push(Element* element);
    void pop_to(std::size_t size);
    // Closes the innermost open element of one of tags unless a stop tag or a
    // scope boundary comes first (in table scope only table is a boundary).
    enum class Scope { element, table };
    bool close_in_scope(std::initializer_list<Tag> tags, std::initializer_list<Tag> stops,
                        Scope scope = Scope::element);
    // Whether an open element stands in the way of an end tag that ends none of them.
    bool stopped_by_open_element(Tag end_tag) const;
    // Whether the end tag, reaching the element the content is for, would end
    // it or an element around it.
    bool ends_around_context(Tag end_tag, std::string_view name) const;
    Node& current() const;
    Tag current_tag() const;

    Document& m_document;
    std::uint32_t m_source;
    std::string_view m_text;
    Tokenizer m_tokenizer;
    Node* m_root = nullptr;
    const Element* m_context = nullptr;
    std::vector<Element*> m_open;
    // How many open elements have each tag: most scope searches end at a zero.
    std::array<std::uint32_t, 256> m_open_count{};
    Mode m_mode = Mode::before_html;
    bool m_fragment = false;
    bool m_fragment_has_content = false;
    int m_foreign = 0;
};

}  // namespace platform::dhtml
