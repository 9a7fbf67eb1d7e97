#pragma once

#include "platform/dhtml/Comment.h"
#include "platform/dhtml/DocumentType.h"
#include "platform/dhtml/Element.h"
#include "platform/dhtml/Node.h"
#include "platform/dhtml/NodePool.h"
#include "platform/dhtml/PageEncoding.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/Window.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dhtml {

class DocumentObserver;
struct WrittenContent;
struct WrittenSpan;

// The page: the tree, the source texts its nodes point into, and the document
// members of the object model.
class Document final : public Node {
public:
    // The tag the design view writes into every document's head.
    static constexpr std::string_view k_generator_meta_tag =
        R"(<META NAME="GENERATOR" Content="Microsoft DHTML Editing Control">)";

    Document();
    ~Document();

    // Replaces the whole content by the page text. This is no change of the
    // document (dirty and observers are left alone); the caller decides.
    void load(std::string html);
    // The document as HTML: byte for byte its source where nothing changed.
    std::string serialize() const;
    // As serialize(), when that text reads back as the tree; nothing when
    // something follows an element that reads all that follows as its text.
    std::optional<std::string> serialize_readable() const;
    // As serialize(), with the generator meta tag in the head where the head lacks
    // it; written, when given, records where each span of the source went.
    std::string serialize_with_generator(std::vector<WrittenSpan>* written = nullptr) const;

    Element* documentElement() const;
    Element* head() const;
    Element* body() const;
    // The text of the first TITLE element, blanks collapsed.
    std::string title() const;

    // The element the page's text ends in when it reads all that follows as its
    // text (see Element::reads_to_end): nothing can follow it.
    Element* element_reading_to_end() const;

    // The element that has the focus: the body unless another was made active.
    Element* activeElement() const;
    void set_activeElement(Element* element);
    Window& parentWindow() { return m_window; }
    // The body's colours ("#rrggbb" when the value is a colour, else as written).
    std::string bgColor() const;
    void set_bgColor(std::string_view colour);
    std::string alinkColor() const;
    void set_alinkColor(std::string_view colour);
    std::string vlinkColor() const;
    void set_vlinkColor(std::string_view colour);

    bool dirty() const { return m_dirty; }
    void set_dirty(bool dirty) { m_dirty = dirty; }
    // Changed since the page was last read or written to its file: a change sets
    // it, as it sets dirty, but a save clears it where dirty stays.
    bool unsaved() const { return m_unsaved; }
    void set_unsaved(bool unsaved) { m_unsaved = unsaved; }
    // The encoding the page was read in, which its save writes again.
    const PageEncoding& encoding() const { return m_encoding; }
    void set_encoding(PageEncoding encoding) { m_encoding = std::move(encoding); }
    // Any number of observers, each told every change (see DocumentObserver).
    void add_observer(DocumentObserver& observer);
    void remove_observer(DocumentObserver& observer);
    // After every change of the content: dirty, then the observers are told.
    void content_changed();
    // Tells the observers without marking the document dirty.
    void notify_display_changed();
    // Grows with every change of the tree and its source texts (a load, a
    // node put in, taken out or freed, a source or an end tag set, a node
    // marked changed): while it stands still, the page writes the same text.
    std::uint64_t version() const { return m_version; }
    // The number the node put into the tree last got (see Node::number).
    std::uint32_t last_node_number() const { return m_last_number; }

    // The bytes of a span.
    std::string_view text_of(const Span& span) const;
    // A whole source text.
    std::string_view source_text(std::uint32_t source) const { return m_sources[source].text; }
    // The addresses found in a source text's tags and style text (see
    // PageAddresses), kept while the text lives: the text never changes.
    std::optional<std::vector<Span>>& addresses_found_in(std::uint32_t source) const
    {
        return m_sources[source].addresses;
    }
    // Bytes held by the tree's storage and source texts.
    std::size_t memory_usage() const;

    // Building and changing the tree (the parser and the element members).
    std::uint32_t add_source(std::string text);
    enum class Content { taken, none };
    Element* create_element(Element::Kind kind, Tag tag, Span start_tag, std::uint32_t name_length, Content content);
    Text* create_text(Span span);
    Comment* create_comment(Span span);
    DocumentType* create_doctype(Span span);
    void set_source(Node& node, Span span);
    void set_end_tag(Element& element, Span span);
    void append_child(Node& parent, Node& child);
    void insert_before(Node& parent, Node& child, Node* before);
    void detach(Node& node);
    // Detaches the node and frees it and its subtree.
    void destroy(Node& node);
    void remove_children(Node& parent);
    // The element's content becomes the parsed text (no notification). A page's
    // text gives its body's content and what the page has after its body. Where
    // the text shares its start and end with the content as written (as_written,
    // the element's as the document stands), only the children in the differing
    // middle are parsed and replaced.
    void replace_children(Element& element, std::string_view html, const WrittenContent& as_written);
    // The page's content becomes what the page's text gives, only what differs
    // parsed (no notification): the content of the innermost element whose
    // content as written holds all that differs is put (see replace_children).
    // Where the page then does not read as the text (reads_as, the caller's
    // test of the page as it stands), that content goes back as it was and the
    // element around it takes the put, and so on out to the body. False where
    // none does: the page is as it was, or, where even going back fails, half
    // changed (the caller reads the text anew).
    bool replace_differing_part(std::string_view html, const std::function<bool(std::string_view)>& reads_as);
    // The parsed text goes at the end of the page's body; what the page has after
    // its body stays there (no notification).
    void append_to_page(std::string_view html);
    // The parsed text as content of an element of the context's tag: a new
    // element, not in the tree, holding it (a page's text gives its body's
    // content and what it has after its body). The caller moves the content
    // and destroys the holder.
    Element& parse_content(const Element& context, std::string_view html);

    // End tags that closed nothing go from root's subtree where, read again,
    // they would end an element around them (a "</b>" in a B), going from the
    // holder on (when given) to the context the content is meant for.
    void drop_stray_end_tags(Node& root, const Element* holder, const Element* context);
    // When html is this page's text (as DocumentHTML writes it) followed by
    // more, the more.
    std::optional<std::string_view> appended_to_page(std::string_view html) const;
    // The node and its ancestors are no longer one run of source bytes.
    void mark_changed(Node& node);

private:
    struct Source {
        std::string text;
        std::uint32_t references = 0;
        mutable std::optional<std::vector<Span>> addresses;
    };

    // A source text lives while spans (or a parse running on it) hold it.
    void pin(std::uint32_t source);
    void unpin(std::uint32_t source);
    void retain(const Span& span);
    void release(const Span& span);
    void free_node(Node& node);
    // DifferingMiddle.cpp: false, changing nothing, where only a whole parse
    // builds the content as the text gives it.
    bool replace_differing_middle(Element& element, std::string_view html, const WrittenContent& content);
    // Whether parsed content in a holder may stand as the element's content:
    // not where it ends in an element that reads all that follows as its text
    // and the page's text goes on after the element.
    bool fits(const Element& holder, const Element& element) const;
    // The parsed text after the element's content.
    void append_content(Element& element, std::string_view html);
    // The parsed text in a holder (see parse_content) when it fits after the
    // element's content; throws when it would take in what follows.
    Element& parse_fitting(Element& element, std::string_view html);
    // The holder's content after the element's; the holder goes.
    void take_content(Element& holder, Element& element);
    std::string colour_attribute(std::string_view name, std::string_view fallback) const;
    // Tells every observer of a change of the tree.
    template<class Tell>
    void tell_observers(Tell tell);
    void set_body_attribute(std::string_view name, std::string_view value);

    std::vector<Source> m_sources;
    std::vector<std::uint32_t> m_free_sources;
    NodePool<Element> m_elements;
    NodePool<Text> m_texts;
    NodePool<Comment> m_comments;
    NodePool<DocumentType> m_doctypes;
    std::vector<DocumentObserver*> m_observers;
    Window m_window;
    Element* m_active_element = nullptr;
    std::uint32_t m_last_number = 0;
    std::uint64_t m_version = 0;
    bool m_dirty = false;
    bool m_unsaved = false;
    PageEncoding m_encoding;
};

}  // namespace platform::dhtml
