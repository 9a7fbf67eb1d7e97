#include "platform/dhtml/Serializer.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/dhtml/TreeBuilder.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <limits>

namespace platform::dhtml {

namespace {

// The span the output ends with when it ends with text of no source.
constexpr Span k_no_span { std::numeric_limits<std::uint32_t>::max(), 0, 0 };

// Whether text written after a reference that ends a text would read into it:
// a letter, a digit, "#" or ";" (or nothing known yet).
bool reads_into_reference(std::string_view next)
{
    return next.empty() || is_ascii_alpha(next.front()) || (next.front() >= '0' && next.front() <= '9') ||
           next.front() == '#' || next.front() == ';';
}

// Whether a node written last may read differently when other text follows.
bool is_open_end(const Node& node)
{
    switch (node.type()) {
    case NodeType::text:
        return static_cast<const Text&>(node).open_tail() != std::string_view::npos;
    case NodeType::comment:
        return !comment_closer(node.ownerDocument().text_of(node.source())).empty();
    case NodeType::document_type:
        return !node.ownerDocument().text_of(node.source()).ends_with('>');
    case NodeType::element: {
        // No end tag, or one cut off by the end of the source.
        const auto& element = static_cast<const Element&>(node);
        return element.takes_content() &&
               (element.end_tag().empty() || !node.ownerDocument().text_of(element.end_tag()).ends_with('>'));
    }
    case NodeType::document:
        break;
    }
    return false;
}

// Whether the end tag of closing ends every open element without one, as the
// tree builder reads it: none of them has its name or stands in its way.
bool ends_all(const Element& closing, const std::vector<const Element*>& open)
{
    return std::none_of(open.begin(), open.end(), [&](const Element* element) {
        bool same = element->tag() == Tag::unknown ? closing.tag() == Tag::unknown &&
                                                         normalized_name(element->name()) ==
                                                             normalized_name(closing.name())
                                                   : element->tag() == closing.tag();
        return same || element->content_model() != ContentModel::normal ||
               !TreeBuilder::end_tag_passes(closing.tag(), element->tag());
    });
}

// The first node inside an element that writes something, going into the
// elements the page never wrote; null when there is none.
const Node* first_written(const Element& element)
{
    for (const Node* node = element.firstChild(); node; node = node->next_in_tree(&element)) {
        bool implied = node->is_element() && static_cast<const Element*>(node)->kind() == Element::Kind::implied;
        bool empty_text = node->type() == NodeType::text && static_cast<const Text*>(node)->raw().empty();
        if (!implied && !empty_text)
            return node;
        if (implied && !static_cast<const Element*>(node)->end_tag().empty() && !node->firstChild())
            return node;
    }
    return nullptr;
}

// Whether a node, read where a page's body has not begun, begins it: text
// that starts with a character that shows (not a byte-order mark at the start
// of the page), or a start tag of the body's own.
bool opens_body(const Node& node, bool page_start)
{
    if (node.type() == NodeType::text) {
        std::string_view raw = static_cast<const Text&>(node).raw();
        return !raw.empty() && !is_html_space(raw.front()) && !(page_start && raw.starts_with(k_byte_order_mark));
    }
    if (!node.is_element() || static_cast<const Element&>(node).kind() != Element::Kind::tagged)
        return false;
    const auto& element = static_cast<const Element&>(node);
    Tag tag = element.tag();
    return tag != Tag::html && tag != Tag::head && tag != Tag::body && !is_head_content(tag) &&
           (tag != Tag::unknown || is_valid_element_name(element.name()));
}

// Whether the content of an html, head or body element that the page never
// wrote opens that element when read again, as it opened it when the page was
// read: text that shows or a start tag of its own (head content for the head).
bool content_opens(const Element& element, bool page_start)
{
    const Node* first = first_written(element);
    if (!first)
        return false;
    if (element.tag() == Tag::body)
        return opens_body(*first, page_start);
    if (element.tag() == Tag::html)
        return opens_body(*first, page_start) || (first->is_element() &&
               static_cast<const Element*>(first)->kind() == Element::Kind::tagged &&
               (static_cast<const Element*>(first)->tag() != Tag::unknown ||
                is_valid_element_name(static_cast<const Element*>(first)->name())));
    return first->is_element() && static_cast<const Element*>(first)->kind() == Element::Kind::tagged &&
           is_head_content(static_cast<const Element*>(first)->tag());
}

// Whether the head in an html element writes anything (its tags or content).
bool head_written(const Node& html)
{
    for (const Node* child = html.firstChild(); child; child = child->nextSibling()) {
        const auto* head = child->is_element() ? static_cast<const Element*>(child) : nullptr;
        if (head && head->tag() == Tag::head)
            return head->kind() != Element::Kind::implied || first_written(*head);
    }
    return false;
}

// Whether an empty body the page never wrote stands where reading the page
// again makes it, at the end of the page's text, with nothing after it that
// would have begun the body: in the page's html element, or beside it after
// an element left open there (a head made after the page ended its html).
bool body_at_page_end(const Element& body)
{
    const Node* parent = body.parentNode();
    bool in_html = parent && parent->is_element() && static_cast<const Element*>(parent)->tag() == Tag::html &&
                   parent->parentNode() && parent->parentNode()->type() == NodeType::document;
    const Node* before = body.previousSibling();
    bool after_open = parent && parent->type() == NodeType::document && before && before->is_element() &&
                      is_open_end(*before);
    if (!in_html && !after_open)
        return false;
    for (const Node* level = &body; level->type() != NodeType::document; level = level->parentNode()) {
        // Beside an html whose head wrote nothing, a start tag read again makes
        // a head there (or is the body's), and the body comes after it.
        bool beside_html = level->parentNode()->type() == NodeType::document && !head_written(*level);
        for (const Node* after = level->nextSibling(); after; after = after->nextSibling()) {
            bool shows = after->type() == NodeType::text &&
                         static_cast<const Text*>(after)->raw().find_first_not_of(" \t\n\r\f") != std::string_view::npos;
            bool start_tag = after->is_element() && static_cast<const Element*>(after)->kind() == Element::Kind::tagged;
            if (shows || opens_body(*after, false) || (beside_html && start_tag))
                return false;
        }
    }
    return true;
}

}  // namespace

void Serializer::set_head_insertion(const Element* head, std::string_view text)
{
    m_head = head;
    m_head_text = text;
}

std::size_t Serializer::write_span(const Document& document, const Span& span, const Element* closing)
{
    if (span.empty())
        return m_out.size();
    // Where the output goes on as the source went on, what was open reads as before.
    bool continues = span.chunk == m_last.chunk && span.offset == m_last.end();
    if (!continues)
        close_open_ends(closing, document.text_of(span));
    m_open_ends.clear();
    std::size_t position = m_out.size();
    m_out.append(document.text_of(span));
    m_last = span;
    if (m_span_log)
        m_span_log->push_back(WrittenSpan{span, position});
    return position;
}

void Serializer::write_text(std::string_view text)
{
    close_open_ends(nullptr, text);
    m_open_ends.clear();
    m_out.append(text);
    m_last = k_no_span;
}

void Serializer::close_open_ends(const Element* closing, std::string_view next)
{
    std::vector<const Element*> elements;
    for (const OpenEnd& open : m_open_ends)
        if (open.node->is_element() && static_cast<const Element*>(open.node)->end_tag().empty())
            elements.push_back(static_cast<const Element*>(open.node));
    bool ended_by_closing = closing && ends_all(*closing, elements);
    m_ends_closed += m_open_ends.size();
    for (const OpenEnd& open : m_open_ends) {
        const Node& node = *open.node;
        const Document& document = node.ownerDocument();
        switch (node.type()) {
        case NodeType::text: {
            // The open tail written out: its characters as new text, but a
            // reference the page wrote stays one, as written where what follows
            // cannot read into it.
            const auto& text = static_cast<const Text&>(node);
            std::string_view raw = text.raw();
            std::size_t tail = text.open_tail();
            if (raw.starts_with("<![CDATA[")) {
                m_out.append("]]>");
                break;
            }
            if (raw[tail] == '&' && !reads_into_reference(next))
                break;
            m_out.resize(open.position + tail);
            if (raw[tail] == '&') {
                append_closed_reference(m_out, raw.substr(tail));
                break;
            }
            append_escaped_text(m_out, decode_references(raw.substr(tail), ReferenceContext::text));
            break;
        }
        case NodeType::comment:
            m_out.append(comment_closer(document.text_of(node.source())));
            break;
        case NodeType::document_type:
            m_out.push_back('>');
            break;
        case NodeType::element: {
            const auto& element = static_cast<const Element&>(node);
            m_readable = m_readable && !element.reads_to_end();
            if (!element.end_tag().empty())
                m_out.append(Tokenizer::tag_closer(document.text_of(element.end_tag())));
            else if (!ended_by_closing)
                m_out.append("</" + std::string(element.name()) + ">");
            break;
        }
        case NodeType::document:
            break;
        }
    }
}

bool Serializer::write_whole(const Node& node)
{
    if (!node.pristine() || !node.is_element() || (m_head && node.contains(m_head)))
        return false;
    const auto& element = static_cast<const Element&>(node);
    if (element.kind() != Element::Kind::tagged || element.end_tag().empty())
        return false;
    const Span& start = element.source();
    write_span(element.ownerDocument(), Span{start.chunk, start.offset, element.end_tag().end() - start.offset});
    if (is_open_end(element))
        m_open_ends.push_back(OpenEnd{&element, m_out.size()});
    return true;
}

void Serializer::write_start(const Node& node)
{
    if (node.type() == NodeType::document)
        return;
    std::size_t position = write_span(node.ownerDocument(), node.source());
    // An html, head or body the page never wrote, whose content or end tag
    // would now read otherwise: its start tag.
    const auto* element = node.is_element() ? static_cast<const Element*>(&node) : nullptr;
    if (element && element->kind() == Element::Kind::implied && element->takes_content() &&
        (element->tag() == Tag::html || element->tag() == Tag::head || element->tag() == Tag::body)) {
        bool inserting = m_head && element->contains(m_head) && element->tag() != Tag::body;
        bool written = !element->end_tag().empty() || first_written(*element);
        bool placed = written || element->tag() != Tag::body || body_at_page_end(*element);
        if (!inserting && (!placed || (written && !content_opens(*element, m_out.empty()))))
            write_text("<" + text::ascii_upper(tag_name(element->tag())) + ">");
    }
    if (!node.is_element() && is_open_end(node))
        m_open_ends.push_back(OpenEnd{&node, position});
    if (&node == m_head)
        write_text(m_head_text);
}

void Serializer::write_end(const Node& node)
{
    if (!node.is_element())
        return;
    const auto& element = static_cast<const Element&>(node);
    write_span(node.ownerDocument(), element.end_tag(), &element);
    if (is_open_end(element))
        m_open_ends.push_back(OpenEnd{&element, m_out.size()});
}

void Serializer::write_node(const Node& root)
{
    // Iterative, so a deeply nested page cannot exhaust the stack.
    const Node* node = &root;
    while (node) {
        // The next sibling is fetched while this node is written (the nodes of
        // a long page are rarely still in the cache).
        __builtin_prefetch(node->nextSibling());
        if (!write_whole(*node)) {
            write_start(*node);
            if (node->firstChild()) {
                node = node->firstChild();
                continue;
            }
            write_end(*node);
        }
        // Close the ancestors whose last child this was.
        while (node != &root && !node->nextSibling()) {
            node = node->parentNode();
            write_end(*node);
        }
        node = node == &root ? nullptr : node->nextSibling();
    }
}

void Serializer::write_children(const Node& node)
{
    for (const Node* child = node.firstChild(); child; child = child->nextSibling())
        write_node(*child);
}

}  // namespace platform::dhtml
