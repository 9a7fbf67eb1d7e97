#include "platform/dhtml/Document.h"

#include "platform/dhtml/ChangeLog.h"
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

bool is_page_element(const Node* node, Tag tag)
{
    if (!node || !node->is_element())
        return false;
    const auto* element = static_cast<const Element*>(node);
    return element->tag() == tag && element->kind() != Element::Kind::end_tag_marker;
}

bool is_blank_text(const Node& node)
{
    if (node.type() != NodeType::text)
        return false;
    for (char c : static_cast<const Text&>(node).raw())
        if (!is_html_space(c))
            return false;
    return true;
}

Element* child_element(const Node* parent, Tag tag)
{
    if (!parent)
        return nullptr;
    for (Node* child = parent->firstChild(); child; child = child->nextSibling())
        if (is_page_element(child, tag))
            return static_cast<Element*>(child);
    return nullptr;
}

}  // namespace

Document::Document() : Node(this, NodeType::document) {}

Document::~Document() = default;

void Document::load(std::string html)
{
    if (m_change_log)
        m_change_log->content_replaced();
    m_last_number = 0;
    while (Node* child = firstChild())
        destroy(*child);
    m_active_element = nullptr;
    m_pristine = true;
    std::uint32_t source = add_source(std::move(html));
    pin(source);
    TreeBuilder(*this, source).build_document(*this);
    unpin(source);
}

std::string Document::serialize() const
{
    std::string out;
    out.reserve(memory_usage() / 2);
    Serializer(out).write_children(*this);
    return out;
}

std::string Document::serialize_with_generator() const
{
    std::string out;
    out.reserve(memory_usage() / 2 + k_generator_meta_tag.size());
    Serializer serializer(out);
    Element* page_head = head();
    bool has_generator = false;
    if (page_head) {
        for (Node* child = page_head->firstChild(); child && !has_generator; child = child->nextSibling()) {
            if (!is_page_element(child, Tag::meta))
                continue;
            std::string tag;
            Serializer(tag).write_node(*child);
            has_generator = text::equal_ignoring_ascii_case(tag, k_generator_meta_tag);
        }
        if (!has_generator)
            serializer.set_head_insertion(page_head, k_generator_meta_tag);
    }
    serializer.write_children(*this);
    return out;
}

Element* Document::documentElement() const
{
    if (Element* html = child_element(this, Tag::html))
        return html;
    for (Node* child = firstChild(); child; child = child->nextSibling())
        if (child->is_element() && static_cast<Element*>(child)->kind() != Element::Kind::end_tag_marker)
            return static_cast<Element*>(child);
    return nullptr;
}

Element* Document::head() const
{
    if (Element* head = child_element(documentElement(), Tag::head))
        return head;
    return child_element(this, Tag::head);
}

Element* Document::body() const
{
    if (Element* body = child_element(documentElement(), Tag::body))
        return body;
    return child_element(this, Tag::body);
}

std::string Document::title() const
{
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

Element* Document::activeElement() const
{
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
    if (!value)
        return std::string(fallback);
    return normalized_colour(*value);
}

void Document::set_body_attribute(std::string_view name, std::string_view value)
{
    Element* page_body = body();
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
    notify_display_changed();
}

void Document::notify_display_changed()
{
    std::vector<DocumentObserver*> observers = m_observers;
    for (DocumentObserver* observer : observers)
        observer->display_changed();
}

std::string_view Document::text_of(const Span& span) const
{
    if (span.empty())
        return {};
    return std::string_view(m_sources[span.chunk].text).substr(span.offset, span.length);
}

std::size_t Document::memory_usage() const
{
    std::size_t bytes = m_elements.memory_usage() + m_texts.memory_usage() + m_comments.memory_usage() +
                        m_doctypes.memory_usage() + m_sources.capacity() * sizeof(Source);
    for (const Source& source : m_sources)
        bytes += source.text.capacity();
    return bytes;
}

std::uint32_t Document::add_source(std::string text)
{
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        throw Error(7, "DHTMLEdit", "Out of memory");
    if (!m_free_sources.empty()) {
        std::uint32_t index = m_free_sources.back();
        m_free_sources.pop_back();
        m_sources[index].text = std::move(text);
        m_sources[index].references = 0;
        return index;
    }
    m_sources.push_back(Source{std::move(text), 0});
    return static_cast<std::uint32_t>(m_sources.size() - 1);
}

void Document::pin(std::uint32_t source)
{
    ++m_sources[source].references;
}

void Document::unpin(std::uint32_t source)
{
    if (--m_sources[source].references == 0) {
        m_sources[source].text = std::string();
        m_free_sources.push_back(source);
    }
}

void Document::retain(const Span& span)
{
    if (!span.empty())
        pin(span.chunk);
}

void Document::release(const Span& span)
{
    if (!span.empty())
        unpin(span.chunk);
}

Element* Document::create_element(Element::Kind kind, Tag tag, Span start_tag, std::uint32_t name_length)
{
    Element* element = m_elements.create(this);
    element->m_kind = kind;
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
    retain(span);
    release(node.m_source);
    node.m_source = span;
    if (m_change_log)
        m_change_log->source_changed(node);
}

void Document::set_end_tag(Element& element, Span span)
{
    retain(span);
    release(element.m_end_tag);
    element.m_end_tag = span;
}

void Document::append_child(Node& parent, Node& child)
{
    insert_before(parent, child, nullptr);
}

void Document::insert_before(Node& parent, Node& child, Node* before)
{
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
    child.m_number = ++m_last_number;
    if (m_change_log)
        m_change_log->inserted(child);
}

void Document::detach(Node& node)
{
    Node* parent = node.m_parent;
    if (!parent)
        return;
    if (m_change_log)
        m_change_log->removing(node);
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
            parent->m_first_child = current->m_next;
            if (current->m_next)
                current->m_next->m_previous = nullptr;
            else
                parent->m_last_child = nullptr;
        }
        free_node(*current);
        current = next;
    }
}

void Document::free_node(Node& node)
{
    if (m_change_log)
        m_change_log->freeing(node);
    release(node.m_source);
    switch (node.m_type) {
    case NodeType::element: {
        auto& element = static_cast<Element&>(node);
        release(element.m_end_tag);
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
        break;
    }
}

void Document::remove_children(Node& parent)
{
    while (Node* child = parent.m_first_child)
        destroy(*child);
    mark_changed(parent);
}

void Document::replace_children(Element& element, std::string_view html)
{
    if (replace_differing_middle(element, html))
        return;
    remove_children(element);
    std::uint32_t source = add_source(std::string(html));
    pin(source);
    if (!TreeBuilder(*this, source).build_fragment(element)) {
        // A page: the element takes the body's content and whatever follows the body.
        Element* holder = create_element(Element::Kind::implied, Tag::unknown, Span{}, 0);
        TreeBuilder(*this, source).build_document(*holder);
        std::vector<Node*> content;
        Element* html_element = child_element(holder, Tag::html);
        Element* page_body = child_element(html_element, Tag::body);
        if (page_body) {
            for (Node* child = page_body->firstChild(); child; child = child->nextSibling())
                content.push_back(child);
            // Blanks between the body's end and the page's end are layout, not content.
            for (Node* after = page_body->nextSibling(); after; after = after->nextSibling())
                if (!is_blank_text(*after))
                    content.push_back(after);
        }
        if (html_element)
            for (Node* after = html_element->nextSibling(); after; after = after->nextSibling())
                content.push_back(after);
        for (Node* node : content) {
            detach(*node);
            append_child(element, *node);
        }
        destroy(*holder);
    }
    mark_changed(element);
    unpin(source);
}

void Document::mark_changed(Node& node)
{
    for (Node* n = &node; n && n->m_pristine; n = n->m_parent)
        n->m_pristine = false;
}

}  // namespace platform::dhtml
