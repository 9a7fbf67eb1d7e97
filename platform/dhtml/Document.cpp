/*
 * Holds a parsed page as a tree of pooled nodes whose text lives in shared source buffers, and
 * makes every change to that tree. Nodes refer to their bytes by spans into numbered sources; each
 * span a node holds counts one reference, and a source is emptied and its number reused once its
 * count reaches zero. Every link, unlink, free or source change bumps the version and tells the
 * registered observers. New content is parsed into a detached holder element, checked so it cannot
 * swallow the text that follows it, and only then moved into place. Serializing walks the tree
 * back into text, optionally adding a generator meta tag to the head.
 */
#include "platform/dhtml/Document.h"

#include "platform/dhtml/DocumentObserver.h"
#include "platform/dhtml/HtmlColour.h"
#include "platform/dhtml/Serializer.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/dhtml/TreeBuilder.h"
#include "platform/error/Error.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <limits>

namespace platform::dhtml {

namespace {

// True only for real elements of that tag; end-tag markers, which stand for end tags that closed
// nothing, never count.
bool is_page_element(const Node* node, Tag tag)
{
    if (!node || !node->is_element())
        return false;
    const auto* element = static_cast<const Element*>(node);
    return element->tag() == tag && element->kind() != Element::Kind::end_tag_marker;
}

// An empty text also counts as blank, since the loop finds no non-space byte.
bool is_blank_text(const Node& node)
{
    if (node.type() != NodeType::text)
        return false;
    for (char c : static_cast<const Text&>(node).raw())
        if (!is_html_space(c))
            return false;
    return true;
}

// Searches only the direct children, not deeper; a null parent gives null.
Element* child_element(const Node* parent, Tag tag)
{
    if (!parent)
        return nullptr;
    for (Node* child = parent->firstChild(); child; child = child->nextSibling())
        if (is_page_element(child, tag))
            return static_cast<Element*>(child);
    return nullptr;
}

// The html element of a page read under root, else its first element.
Element* page_element(const Node& root)
{
    if (Element* html = child_element(&root, Tag::html))
        return html;
    // Falls back to the first element child that is not an end-tag marker, skipping texts,
    // comments and doctypes.
    for (Node* child = root.firstChild(); child; child = child->nextSibling())
        if (child->is_element() && static_cast<Element*>(child)->kind() != Element::Kind::end_tag_marker)
            return static_cast<Element*>(child);
    return nullptr;
}

Element* page_body(const Node& root)
{
    // A body under the page element wins; otherwise a body sitting directly under root is used.
    if (Element* body = child_element(page_element(root), Tag::body))
        return body;
    return child_element(&root, Tag::body);
}

// What a page read under root has after its body's end: the rest of the html
// element, then the rest of the page. Blanks there are layout, and end tags
// that closed nothing there are no content (in the body they could close it).
std::vector<Node*> content_after_body(const Node& root)
{
    std::vector<Node*> content;
    Element* body = page_body(root);
    if (!body)
        return content;
    // For html > body this first collects the html element's children after the body, then root's
    // children after the html element, stopping before root itself.
    for (Node* level = body; level && level != &root; level = level->parentNode()) {
        for (Node* after = level->nextSibling(); after; after = after->nextSibling()) {
            bool end_tag = after->is_element() &&
                           static_cast<Element*>(after)->kind() == Element::Kind::end_tag_marker;
            if (!is_blank_text(*after) && !end_tag)
                content.push_back(after);
        }
    }
    return content;
}

// Whether a node writes nothing: an element the page never wrote holding
// nothing, an empty text.
bool writes_nothing(const Node& node)
{
    // Only an empty text writes nothing; a text of blanks still writes its bytes.
    if (node.type() == NodeType::text)
        return static_cast<const Text&>(node).raw().empty();
    return node.is_element() && static_cast<const Element&>(node).kind() == Element::Kind::implied &&
           !node.firstChild();
}

// The element the text written for root ends in when it reads all that follows
// as its text (see Element::reads_to_end).
Element* reading_end(const Node& root)
{
    // Trailing nodes that write nothing are skipped so they cannot hide the element the text
    // really ends in.
    Node* node = root.lastChild();
    while (node && writes_nothing(*node))
        node = node->previousSibling();
    while (node && node->is_element()) {
        auto* element = static_cast<Element*>(node);
        if (element->reads_to_end())
            return element;
        // An element that writes an end tag ends its text there, so nothing inside it reads to the
        // end.
        if (!element->end_tag().empty())
            return nullptr;
        // Descends into the last child that writes something and repeats the test there.
        node = node->lastChild();
        while (node && writes_nothing(*node))
            node = node->previousSibling();
    }
    return nullptr;
}

// Whether the page's text goes on after an element's content: its end tag, an
// end tag around it, or anything after it that writes something.
bool text_follows(const Node& node)
{
    // Walks outward until the document node, so a node outside any document checks every ancestor.
    for (const Node* level = &node; level && level->type() != NodeType::document; level = level->parentNode()) {
        if (level->is_element() && !static_cast<const Element*>(level)->end_tag().empty())
            return true;
        for (const Node* after = level->nextSibling(); after; after = after->nextSibling())
            if (!writes_nothing(*after))
                return true;
    }
    return false;
}

// Whether a text may hold an element that reads all that follows it: a
// PLAINTEXT or a SCRIPT start tag.
bool may_read_to_end(std::string_view html)
{
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        // Nine bytes after the '<': the first six are compared with "script", all nine with
        // "plaintext"; an end tag such as "</script" never matches because '/' follows the '<'.
        std::string_view name = html.substr(at + 1, 9);
        if (text::equal_ignoring_ascii_case(name.substr(0, 6), "script") ||
            text::equal_ignoring_ascii_case(name, "plaintext"))
            return true;
    }
    return false;
}

// Whether a text may begin as a page's text does: before its html, head, body
// or head content, only what a page keeps before its html element (comments,
// doctypes, blanks, end tags that closed nothing, page stamps, a byte-order mark).
bool may_start_a_page(std::string_view html)
{
    // A single leading byte-order mark is dropped before tokenizing.
    if (html.starts_with(k_byte_order_mark))
        html.remove_prefix(k_byte_order_mark.size());
    Tokenizer tokenizer(html);
    for (Token token = tokenizer.next(); token.type != TokenType::end_of_file; token = tokenizer.next()) {
        std::string_view name = token.name(html);
        switch (token.type) {
        case TokenType::start_tag: {
            Tag tag = tag_from_name(name);
            // Start tags with unknown, invalid names are skipped like other page stamps.
            if (tag == Tag::unknown && !is_valid_element_name(name))
                continue;
            // The first real start tag decides the answer.
            return tag == Tag::html || tag == Tag::head || tag == Tag::body || is_head_content(tag);
        }
        case TokenType::text:
            // Any non-blank text before that tag means the text cannot begin like a page.
            if (token.text(html).find_first_not_of(" \t\n\r\f") != std::string_view::npos)
                return false;
            continue;
        default:
            continue;
        }
    }
    // A text with no real start tag is not taken for a page.
    return false;
}

}  // namespace

// The document is its own owner node.
Document::Document() : Node(this, NodeType::document) {}

Document::~Document() = default;

template<class Tell>
void Document::tell_observers(Tell tell)
{
    for (DocumentObserver* observer : m_observers)
        tell(*observer);
}

void Document::load(std::string html)
{
    // Observers hear of the replacement before the old tree is torn down; each destroyed node then
    // also reports removing and freeing.
    tell_observers([](DocumentObserver& observer) { observer.content_replaced(); });
    // Node numbers restart, so numbers from before the load cannot be compared with new ones.
    m_last_number = 0;
    ++m_version;
    while (Node* child = firstChild())
        destroy(*child);
    m_active_element = nullptr;
    m_pristine = true;
    std::uint32_t source = add_source(std::move(html));
    // The pin keeps the source alive while the builder runs; nodes retain their own spans, so the
    // source outlives the unpin only if some node refers to it.
    pin(source);
    TreeBuilder(*this, source).build_document(*this);
    unpin(source);
}

std::string Document::serialize() const
{
    std::string out;
    // Half the memory in use serves as a size estimate for the output.
    out.reserve(memory_usage() / 2);
    Serializer(out).write_children(*this);
    return out;
}

std::optional<std::string> Document::serialize_readable() const
{
    std::string out;
    out.reserve(memory_usage() / 2);
    Serializer serializer(out);
    serializer.write_children(*this);
    // Gives nullopt when the serializer reports the output unreadable, discarding what it wrote.
    if (!serializer.readable())
        return std::nullopt;
    return out;
}

std::string Document::serialize_with_generator(std::vector<WrittenSpan>* written) const
{
    std::string out;
    out.reserve(memory_usage() / 2 + k_generator_meta_tag.size());
    Serializer serializer(out);
    serializer.set_span_log(written);
    Element* page_head = head();
    bool has_generator = false;
    if (page_head) {
        // Each meta child is serialized on its own and compared with the generator tag ignoring
        // ASCII case; the loop stops at the first match.
        for (Node* child = page_head->firstChild(); child && !has_generator; child = child->nextSibling()) {
            if (!is_page_element(child, Tag::meta))
                continue;
            std::string tag;
            Serializer(tag).write_node(*child);
            has_generator = text::equal_ignoring_ascii_case(tag, k_generator_meta_tag);
        }
        // The tag is inserted only when the page has a head and no equal meta tag is already
        // there.
        if (!has_generator)
            serializer.set_head_insertion(page_head, k_generator_meta_tag);
    }
    serializer.write_children(*this);
    return out;
}

Element* Document::documentElement() const
{
    return page_element(*this);
}

Element* Document::head() const
{
    // A head under the page element wins; otherwise a head directly under the document is used.
    if (Element* head = child_element(documentElement(), Tag::head))
        return head;
    return child_element(this, Tag::head);
}

Element* Document::body() const
{
    return page_body(*this);
}

std::string Document::title() const
{
    // Only the first title element in document order is used, and only its direct text children
    // are read.
    for (Node* node = firstChild(); node; node = node->next_in_tree(this)) {
        if (!is_page_element(node, Tag::title))
            continue;
        std::string text;
        for (Node* child = node->firstChild(); child; child = child->nextSibling())
            if (child->type() == NodeType::text)
                text += static_cast<Text*>(child)->data();
        std::string collapsed;
        bool blank = false;
        for (char c : text) {
            // Runs of spaces, tabs and line breaks become one space, and leading and trailing ones
            // vanish: "  A \n B  " gives "A B".
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
                blank = !collapsed.empty();
                continue;
            }
            if (blank)
                collapsed.push_back(' ');
            blank = false;
            collapsed.push_back(c);
        }
        return collapsed;
    }
    return {};
}

Element* Document::element_reading_to_end() const
{
    return reading_end(*this);
}

Element* Document::activeElement() const
{
    // Without an explicit active element the body is reported, which may itself be null.
    return m_active_element ? m_active_element : body();
}

void Document::set_activeElement(Element* element)
{
    m_active_element = element;
}

std::string Document::colour_attribute(std::string_view name, std::string_view fallback) const
{
    Element* page_body = body();
    std::optional<std::string> value = page_body ? page_body->attribute(name) : std::nullopt;
    // A missing body or attribute yields the fallback as given, without normalizing it.
    if (!value)
        return std::string(fallback);
    return normalized_colour(*value);
}

void Document::set_body_attribute(std::string_view name, std::string_view value)
{
    Element* page_body = body();
    // Setting needs a body; nothing is created for a page without one.
    if (!page_body)
        throw Error(error_number::invalid_call, "DHTMLEdit", "The document has no body.");
    page_body->set_attribute(name, value);
}

std::string Document::bgColor() const
{
    return colour_attribute("bgColor", "#ffffff");
}

void Document::set_bgColor(std::string_view colour)
{
    set_body_attribute("bgColor", colour);
}

std::string Document::alinkColor() const
{
    return colour_attribute("aLink", "#0000ff");
}

void Document::set_alinkColor(std::string_view colour)
{
    set_body_attribute("aLink", colour);
}

std::string Document::vlinkColor() const
{
    return colour_attribute("vLink", "#800080");
}

void Document::set_vlinkColor(std::string_view colour)
{
    set_body_attribute("vLink", colour);
}

void Document::add_observer(DocumentObserver& observer)
{
    // No duplicate check: an observer added twice is told twice, and one removal drops every copy.
    m_observers.push_back(&observer);
}

void Document::remove_observer(DocumentObserver& observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), &observer), m_observers.end());
}

void Document::content_changed()
{
    m_dirty = true;
    m_unsaved = true;
    // Marks the document both dirty and unsaved before telling observers the display changed.
    notify_display_changed();
}

void Document::notify_display_changed()
{
    // Works on a copy, so observers may add or remove themselves while being told.
    std::vector<DocumentObserver*> observers = m_observers;
    for (DocumentObserver* observer : observers)
        observer->display_changed();
}

std::string_view Document::text_of(const Span& span) const
{
    // An empty span gives an empty view without touching any source; otherwise the view is valid
    // only while that source keeps its text.
    if (span.empty())
        return {};
    return std::string_view(m_sources[span.chunk].text).substr(span.offset, span.length);
}

std::size_t Document::memory_usage() const
{
    // The sum counts node pools, source slots and each source's reserved capacity, not just its
    // length.
    std::size_t bytes = m_elements.memory_usage() + m_texts.memory_usage() + m_comments.memory_usage() +
                        m_doctypes.memory_usage() + m_sources.capacity() * sizeof(Source);
    for (const Source& source : m_sources)
        bytes += source.text.capacity();
    return bytes;
}

std::uint32_t Document::add_source(std::string text)
{
    // Offsets and lengths are stored as 32-bit values, so a text of four gigabytes or more is
    // refused as out of memory.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Error(error_number::out_of_memory, "DHTMLEdit");
    // A freed source number is reused first, so the numbers held by existing spans never shift.
    if (!m_free_sources.empty()) {
        std::uint32_t index = m_free_sources.back();
        m_free_sources.pop_back();
        m_sources[index].text = std::move(text);
        m_sources[index].references = 0;
        return index;
    }
    // A new source starts with no references and is freed only once a later pin or retain is
    // undone.
    m_sources.push_back(Source{std::move(text), 0, std::nullopt});
    return static_cast<std::uint32_t>(m_sources.size() - 1);
}

void Document::pin(std::uint32_t source)
{
    ++m_sources[source].references;
}

void Document::unpin(std::uint32_t source)
{
    // At zero the text's memory and the addresses are dropped and the number is queued for reuse.
    if (--m_sources[source].references == 0) {
        m_sources[source].text = std::string();
        m_sources[source].addresses.reset();
        m_free_sources.push_back(source);
    }
}

void Document::retain(const Span& span)
{
    // Empty spans refer to no source and are not counted.
    if (!span.empty())
        pin(span.chunk);
}

void Document::release(const Span& span)
{
    if (!span.empty())
        unpin(span.chunk);
}

Element* Document::create_element(Element::Kind kind, Tag tag, Span start_tag, std::uint32_t name_length,
                                  Content content)
{
    // The element comes from the pool unlinked; the caller must insert or destroy it.
    Element* element = m_elements.create(this);
    element->m_kind = kind;
    element->m_takes_content = content == Content::taken;
    element->m_tag = tag;
    element->m_name_length = name_length;
    element->m_source = start_tag;
    retain(start_tag);
    return element;
}

Text* Document::create_text(Span span)
{
    Text* text = m_texts.create(this);
    text->m_source = span;
    retain(span);
    return text;
}

Comment* Document::create_comment(Span span)
{
    Comment* comment = m_comments.create(this);
    comment->m_source = span;
    retain(span);
    return comment;
}

DocumentType* Document::create_doctype(Span span)
{
    DocumentType* doctype = m_doctypes.create(this);
    doctype->m_source = span;
    retain(span);
    return doctype;
}

void Document::set_source(Node& node, Span span)
{
    // Retaining before releasing keeps a source alive when the new span lies in the same source as
    // the old one and that source held only the old reference.
    retain(span);
    release(node.m_source);
    node.m_source = span;
    ++m_version;
    tell_observers([&](DocumentObserver& observer) { observer.source_changed(node); });
}

void Document::set_end_tag(Element& element, Span span)
{
    // Same order as set_source, but no observer is told.
    retain(span);
    release(element.m_end_tag);
    element.m_end_tag = span;
    ++m_version;
}

void Document::append_child(Node& parent, Node& child)
{
    insert_before(parent, child, nullptr);
}

void Document::insert_before(Node& parent, Node& child, Node* before)
{
    // The child's links are overwritten without unlinking it, so a node must be detached before it
    // is inserted; a null before appends.
    child.m_parent = &parent;
    child.m_next = before;
    child.m_previous = before ? before->m_previous : parent.m_last_child;
    if (child.m_previous)
        child.m_previous->m_next = &child;
    else
        parent.m_first_child = &child;
    if (before)
        before->m_previous = &child;
    else
        parent.m_last_child = &child;
    // Every insertion, including a move, gives the node a fresh, higher number.
    child.m_number = ++m_last_number;
    ++m_version;
    tell_observers([&](DocumentObserver& observer) { observer.inserted(child); });
}

void Document::detach(Node& node)
{
    Node* parent = node.m_parent;
    // A node with no parent is left alone, without a version bump or notice.
    if (!parent)
        return;
    ++m_version;
    // Observers are told before unlinking, while the node still sits in place.
    tell_observers([&](DocumentObserver& observer) { observer.removing(node); });
    if (node.m_previous)
        node.m_previous->m_next = node.m_next;
    else
        parent->m_first_child = node.m_next;
    if (node.m_next)
        node.m_next->m_previous = node.m_previous;
    else
        parent->m_last_child = node.m_previous;
    node.m_parent = node.m_next = node.m_previous = nullptr;
}

void Document::destroy(Node& node)
{
    detach(node);
    // Leaves first, without recursion: a deeply nested page cannot exhaust the stack.
    Node* current = &node;
    while (current) {
        while (current->m_first_child)
            current = current->m_first_child;
        Node* parent = current->m_parent;
        Node* next = current->m_next ? current->m_next : parent;
        if (parent) {
            // Unlinking the freed node advances its parent's first child, so the parent is a leaf
            // once all its children are gone.
            parent->m_first_child = current->m_next;
            if (current->m_next)
                current->m_next->m_previous = nullptr;
            else
                parent->m_last_child = nullptr;
        }
        free_node(*current);
        // The detached root has no parent and no sibling, so freeing it ends the loop.
        current = next;
    }
}

void Document::free_node(Node& node)
{
    ++m_version;
    // Observers hear of the node before its spans are released and its memory goes back to the
    // pool.
    tell_observers([&](DocumentObserver& observer) { observer.freeing(node); });
    release(node.m_source);
    switch (node.m_type) {
    case NodeType::element: {
        auto& element = static_cast<Element&>(node);
        release(element.m_end_tag);
        // A freed element can no longer be the active one.
        if (m_active_element == &element)
            m_active_element = nullptr;
        m_elements.free(&element);
        break;
    }
    case NodeType::text:
        m_texts.free(static_cast<Text*>(&node));
        break;
    case NodeType::comment:
        m_comments.free(static_cast<Comment*>(&node));
        break;
    case NodeType::document_type:
        m_doctypes.free(static_cast<DocumentType*>(&node));
        break;
    case NodeType::document:
        // The document node is not pooled, so nothing is freed for it.
        break;
    }
}

void Document::remove_children(Node& parent)
{
    while (Node* child = parent.m_first_child)
        destroy(*child);
    // Runs even when there were no children, so the parent is still marked changed.
    mark_changed(parent);
}

void Document::replace_children(Element& element, std::string_view html, const WrittenContent& as_written)
{
    // When the differing middle alone was replaced, nothing more is done.
    if (replace_differing_middle(element, html, as_written))
        return;
    // New content that cannot read to the end, or an element nothing follows, cannot take in later
    // text, so the old content is removed first.
    if (!may_read_to_end(html) || !text_follows(element)) {
        remove_children(element);
        append_content(element, html);
        return;
    }
    // Content that may not fit (see append_content): the old content waits
    // aside, to come back should the new one not fit.
    Element* aside = create_element(Element::Kind::implied, element.tag(), Span{}, 0, Content::taken);
    // The old children move into a detached holder in order, so the new content is parsed without
    // them and they can return intact.
    while (Node* child = element.firstChild()) {
        detach(*child);
        append_child(*aside, *child);
    }
    try {
        append_content(element, html);
    } catch (const Error&) {
        // If the new content would not fit, the old children go back in order, the holder is freed
        // and the error passes on.
        while (Node* child = aside->firstChild()) {
            detach(*child);
            append_child(element, *child);
        }
        destroy(*aside);
        throw;
    }
    destroy(*aside);
}

void Document::append_to_page(std::string_view html)
{
    Element* page_body = body();
    if (!page_body)
        throw Error(error_number::invalid_call, "DHTMLEdit", "The document has no body.");
    // 1. An element the page's text ends in, reading all that follows as its
    //    text, takes the text, unless something in it would end the element.
    if (Element* reading = element_reading_to_end()) {
        std::string text;
        // The raw bytes of the reading element's direct texts, so the test below sees exactly the
        // text the page would hold.
        for (Node* child = reading->firstChild(); child; child = child->nextSibling())
            if (child->type() == NodeType::text)
                text += static_cast<Text*>(child)->raw();
        // Refuses content that, added to what the element already holds, would end the element.
        if (!Tokenizer::runs_to_end(text + std::string(html), reading->content_model(), reading->name()))
            throw Error(error_number::invalid_call, "DHTMLEdit", "The content would end the element that ends the page.");
        // The new text node retains its span, so the source lives as long as that node.
        std::uint32_t source = add_source(std::string(html));
        append_child(*reading, *create_text(Span{source, 0, static_cast<std::uint32_t>(html.size())}));
        mark_changed(*reading);
        return;
    }
    // 2. The new content ends the body; what the page has after its body stays there.
    append_content(*page_body, html);
}

// Gives the part of html that follows the page as it would now be written: if the page writes 40
// bytes and html is those 40 bytes plus "<p>x", the result is "<p>x".
std::optional<std::string_view> Document::appended_to_page(std::string_view html) const
{
    if (!may_start_a_page(html))
        return std::nullopt;
    // The page's text starts with its first node's own bytes: a text that does
    // not start so cannot hold it, and the page need not be written to see it.
    if (const Node* first = firstChild(); first && !html.starts_with(text_of(first->source())))
        return std::nullopt;
    std::string page = serialize_with_generator();
    if (!html.starts_with(page))
        return std::nullopt;
    return html.substr(page.size());
}

Element& Document::parse_content(const Element& context, std::string_view html)
{
    std::uint32_t source = add_source(std::string(html));
    pin(source);
    // The holder is detached and takes the context's tag; the caller must move its children out or
    // destroy it.
    Element* holder = create_element(Element::Kind::implied, context.tag(), Span{}, 0, Content::taken);
    // When the text will not parse as a fragment of the context, it is parsed as a whole page.
    if (!TreeBuilder(*this, source).build_fragment(*holder, context)) {
        // A page: its body's content and what it has after its body.
        Element* page = create_element(Element::Kind::implied, Tag::unknown, Span{}, 0, Content::taken);
        TreeBuilder(*this, source).build_document(*page);
        // The nodes are gathered first, because detaching them while walking siblings would break
        // the walk.
        std::vector<Node*> content;
        if (Element* page_content = page_body(*page))
            for (Node* child = page_content->firstChild(); child; child = child->nextSibling())
                content.push_back(child);
        for (Node* node : content_after_body(*page))
            content.push_back(node);
        for (Node* node : content) {
            detach(*node);
            append_child(*holder, *node);
        }
        destroy(*page);
        // The context stands in for the holder's missing ancestors when judging which end tags
        // would close something.
        drop_stray_end_tags(*holder, holder, &context);
    }
    unpin(source);
    return *holder;
}

void Document::drop_stray_end_tags(Node& root, const Element* holder, const Element* context)
{
    std::vector<Node*> stray;
    // Markers are only collected during the walk; destroying them here would lose the walk's
    // place.
    for (Node* node = &root; node; node = node->next_in_tree(&root)) {
        auto* marker = node->is_element() ? static_cast<Element*>(node) : nullptr;
        if (!marker || marker->kind() != Element::Kind::end_tag_marker)
            continue;
        // Read again, it would end the first element around it of its name it reaches.
        for (const Element* around = marker->parentElement(); around;
             around = around == holder ? context : around->parentElement()) {
            // Unknown tags match by name ignoring ASCII case; known ones by tag.
            bool same = marker->tag() == Tag::unknown
                            ? around->tag() == Tag::unknown &&
                                  text::equal_ignoring_ascii_case(around->name(), marker->name())
                            : around->tag() == marker->tag();
            if (same) {
                stray.push_back(marker);
                break;
            }
            // The search stops at an ancestor an end tag of this kind cannot pass through.
            if (!TreeBuilder::end_tag_passes(marker->tag(), around->tag()))
                break;
        }
    }
    for (Node* marker : stray) {
        // The parent is marked before destroy unlinks the marker.
        mark_changed(*marker->m_parent);
        destroy(*marker);
    }
}

Element& Document::parse_fitting(Element& element, std::string_view html)
{
    Element& holder = parse_content(element, html);
    // A holder that would read the following text as its own is destroyed and the call fails,
    // leaving the element unchanged.
    if (!fits(holder, element)) {
        destroy(holder);
        throw Error(error_number::invalid_call, "DHTMLEdit", "The content would take in what follows it.");
    }
    return holder;
}

bool Document::fits(const Element& holder, const Element& element) const
{
    // Fits when the new text does not end in an element reading to the end, or when nothing
    // written follows the element's content.
    return !reading_end(holder) || !text_follows(element);
}

void Document::take_content(Element& holder, Element& element)
{
    // Children move in order, each getting a fresh number, and the emptied holder is freed.
    while (Node* child = holder.firstChild()) {
        detach(*child);
        append_child(element, *child);
    }
    destroy(holder);
    mark_changed(element);
}

void Document::append_content(Element& element, std::string_view html)
{
    take_content(parse_fitting(element, html), element);
}

void Document::mark_changed(Node& node)
{
    ++m_version;
    // Marking stops at the first node already changed, since each changed node's ancestors are
    // already marked; the version rises even then.
    for (Node* n = &node; n && n->m_pristine; n = n->m_parent)
        n->m_pristine = false;
}

}  // namespace platform::dhtml
