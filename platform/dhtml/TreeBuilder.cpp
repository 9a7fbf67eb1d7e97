/*
 * Builds the node tree of one source chunk from its tokens, either as a whole page or as content
 * for an element. run() drains the tokenizer. Start tags pass through a mode machine (before_html,
 * before_head, in_head, after_head, in_body) that adds implied html, head and body, then through
 * body rules that close elements the source leaves open. m_open is the stack of open elements;
 * push() and pop_to() keep m_open_count (per tag) and m_foreign (svg and math depth) in step with
 * it and switch the tokenizer's foreign mode. An end tag either closes an open element and records
 * its bytes there, is dropped in a fragment when it would close an element around the context, or
 * stays as a marker element.
 */
#include "platform/dhtml/TreeBuilder.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>

namespace platform::dhtml {

namespace {

bool one_of(Tag tag, std::initializer_list<Tag> tags)
{
    for (Tag t : tags)
        if (t == tag)
            return true;
    return false;
}

// These are open elements that an end tag or an implied close cannot reach past; body and html end
// tags pass them.
constexpr std::initializer_list<Tag> k_scope_boundaries = {Tag::applet, Tag::caption, Tag::html, Tag::table,
                                                           Tag::td, Tag::th, Tag::marquee, Tag::object,
                                                           Tag::template_};

bool is_table_structure(Tag tag)
{
    return one_of(tag, {Tag::table, Tag::tbody, Tag::thead, Tag::tfoot, Tag::tr, Tag::td, Tag::th,
                        Tag::caption, Tag::colgroup});
}

}  // namespace

// m_source names the chunk in every Span made here; m_text is its bytes, which token positions
// index.
TreeBuilder::TreeBuilder(Document& document, std::uint32_t source)
    : m_document(document), m_source(source), m_text(document.source_text(source)),
      m_tokenizer(m_text)
{
}

// Reads the whole source into root; html, head and body still missing at the end are added then.
void TreeBuilder::build_document(Node& root)
{
    m_root = &root;
    m_mode = Mode::before_html;
    run();
    // 1. A page always has html, head and body, inside its html element even
    //    where the page closed that before them.
    if (m_mode != Mode::in_body) {
        // An empty stack after html opened means an end tag closed it, as in
        // "<html><head></head></html>". The first html child that takes content is pushed again so
        // the body goes inside it, and a head closed along with it counts as closed.
        if (m_open.empty() && m_mode != Mode::before_html) {
            for (Node* child = root.firstChild(); child; child = child->nextSibling()) {
                auto* element = child->is_element() ? static_cast<Element*>(child) : nullptr;
                if (element && element->tag() == Tag::html && element->takes_content()) {
                    push(element);
                    break;
                }
            }
            if (m_mode == Mode::in_head)
                m_mode = Mode::after_head;
        }
        ensure_body();
    }
}

// The tokenizer starts in the context's content model, so a script context's content is one raw
// text. It also starts in foreign mode if the context or an ancestor is svg or math, and that
// depth of 1 is never popped. A PageText throw (html, head or body before any content) removes the
// partial children, and false tells the caller the source is page text.
bool TreeBuilder::build_fragment(Element& holder, const Element& context)
{
    m_root = &holder;
    m_context = &context;
    m_mode = Mode::in_body;
    m_fragment = true;
    ContentModel model = context.content_model();
    if (model != ContentModel::normal)
        m_tokenizer.set_content_model(model, tag_name(context.tag()));
    // In SVG and MathML the content stays foreign.
    for (const Element* element = &context; element; element = element->parentElement()) {
        if (element->tag() == Tag::svg || element->tag() == Tag::math) {
            m_foreign = 1;
            m_tokenizer.set_foreign(true);
            break;
        }
    }
    try {
        run();
    } catch (const PageText&) {
        m_document.remove_children(holder);
        return false;
    }
    return true;
}

// Comments and doctypes go under the current node in any mode, without changing the mode.
void TreeBuilder::run()
{
    while (true) {
        Token token = m_tokenizer.next();
        switch (token.type) {
        case TokenType::end_of_file:
            return;
        case TokenType::text:
            process_text(token);
            break;
        case TokenType::comment:
            m_document.append_child(current(), *m_document.create_comment(Span{m_source, token.begin, token.end - token.begin}));
            break;
        case TokenType::doctype:
            m_document.append_child(current(), *m_document.create_doctype(Span{m_source, token.begin, token.end - token.begin}));
            break;
        case TokenType::start_tag:
            process_start_tag(token);
            break;
        case TokenType::end_tag:
            process_end_tag(token);
            break;
        }
    }
}

Node& TreeBuilder::current() const
{
    return m_open.empty() ? *m_root : *m_open.back();
}

Tag TreeBuilder::current_tag() const
{
    return m_open.empty() ? Tag::unknown : m_open.back()->tag();
}

// Before the body, blanks at page level stay where they stand and the rest starts an implied body:
// after "<head></head>", "  hi" leaves "  " under html and puts "hi" in the body. A byte-order
// mark opening a page is kept with those blanks. In a fragment, any non-space byte marks content.
void TreeBuilder::process_text(Token token)
{
    // Before the body, leading blanks stay where they are; the rest starts the body.
    bool before_body = m_mode != Mode::in_body;
    bool at_page_level = m_open.empty() || current_tag() == Tag::html || current_tag() == Tag::head;
    if (before_body && at_page_level) {
        std::uint32_t blank_end = token.begin;
        // A byte-order mark that starts the page is no text of it.
        if (token.begin == 0 && m_text.starts_with(k_byte_order_mark) && !m_fragment)
            blank_end = static_cast<std::uint32_t>(k_byte_order_mark.size());
        while (blank_end < token.end && is_html_space(m_text[blank_end]))
            ++blank_end;
        if (blank_end > token.begin)
            append_text(token.begin, blank_end);
        if (blank_end == token.end)
            return;
        token.begin = blank_end;
        ensure_body();
    }
    if (m_fragment && !m_fragment_has_content) {
        for (std::uint32_t i = token.begin; i < token.end && !m_fragment_has_content; ++i)
            m_fragment_has_content = !is_html_space(m_text[i]);
    }
    append_text(token.begin, token.end);
}

// Text that meets the previous text node end to end in the same chunk grows that node, so "abc"
// and a cut-off "<a href=" become one node. CDATA stays apart on either side, because Text::data()
// reads a section only when it is the whole node.
void TreeBuilder::append_text(std::uint32_t begin, std::uint32_t end)
{
    Node& parent = current();
    Node* last = parent.lastChild();
    // Adjacent text is one node, except a CDATA section, which stays one of its own.
    auto is_cdata = [this](std::uint32_t at) { return m_text.compare(at, 9, "<![CDATA[") == 0; };
    if (last && last->type() == NodeType::text && last->m_source.chunk == m_source &&
        last->m_source.end() == begin && !is_cdata(begin) && !is_cdata(last->m_source.offset)) {
        last->m_source.length += end - begin;
        return;
    }
    m_document.append_child(parent, *m_document.create_text(Span{m_source, begin, end - begin}));
}

// Reaches in_body from any mode in one call, each block falling into the next. It pushes an
// implied html, adds an empty implied head that is not opened, and closes an open head with what
// is above it. It then closes what is open above html and pushes an implied body.
void TreeBuilder::ensure_body()
{
    if (m_mode == Mode::before_html) {
        push(create_implied(Tag::html));
        m_mode = Mode::before_head;
    }
    if (m_mode == Mode::before_head) {
        create_implied(Tag::head, Document::Content::none);
        m_mode = Mode::after_head;
    }
    if (m_mode == Mode::in_head) {
        while (!m_open.empty() && m_open.back()->tag() != Tag::head)
            pop_to(m_open.size() - 1);
        if (!m_open.empty())
            pop_to(m_open.size() - 1);
        m_mode = Mode::after_head;
    }
    if (m_mode == Mode::after_head) {
        // What the head's place left open ends where the body begins.
        while (!m_open.empty() && m_open.back()->tag() != Tag::html)
            pop_to(m_open.size() - 1);
        push(create_implied(Tag::body));
        m_mode = Mode::in_body;
    }
}

// Implied elements have no bytes; callers push() those that take content.
Element* TreeBuilder::create_implied(Tag tag, Document::Content content)
{
    Element* element = m_document.create_element(Element::Kind::implied, tag, Span{}, 0, content);
    m_document.append_child(current(), *element);
    return element;
}

// The counts let close_in_scope() and process_end_tag() skip scanning the stack when nothing of a
// tag is open.
void TreeBuilder::push(Element* element)
{
    m_open.push_back(element);
    ++m_open_count[static_cast<std::size_t>(element->tag())];
    if (element->tag() == Tag::svg || element->tag() == Tag::math) {
        ++m_foreign;
        m_tokenizer.set_foreign(true);
    }
}

// pop_to(i) also closes m_open[i]. The tokenizer leaves foreign mode only when the depth reaches
// 0.
void TreeBuilder::pop_to(std::size_t size)
{
    while (m_open.size() > size) {
        Tag tag = m_open.back()->tag();
        --m_open_count[static_cast<std::size_t>(tag)];
        if (tag == Tag::svg || tag == Tag::math) {
            --m_foreign;
            m_tokenizer.set_foreign(m_foreign > 0);
        }
        m_open.pop_back();
    }
}

// A leaf is not pushed and sets no content model. Raw content models (script, style and the like)
// apply only outside svg and math, where such content stays markup.
Element* TreeBuilder::insert_element(const Token& token, Tag tag, bool leaf)
{
    Element* element = m_document.create_element(Element::Kind::tagged, tag,
                                                 Span{m_source, token.begin, token.end - token.begin},
                                                 token.name_length,
                                                 leaf ? Document::Content::none : Document::Content::taken);
    m_document.append_child(current(), *element);
    if (leaf)
        return element;
    push(element);
    ContentModel model = content_model(tag);
    if (model != ContentModel::normal && m_foreign == 0)
        m_tokenizer.set_content_model(model, tag_name(tag));
    return element;
}

// An end tag that closes nothing becomes an empty end_tag_marker element at the current place,
// keeping its bytes in the tree.
void TreeBuilder::insert_leaf_marker(const Token& token)
{
    Element* marker = m_document.create_element(Element::Kind::end_tag_marker, tag_from_name(token.name(m_text)),
                                                Span{m_source, token.begin, token.end - token.begin},
                                                token.name_length, Document::Content::none);
    m_document.append_child(current(), *marker);
}

void TreeBuilder::process_start_tag(const Token& token)
{
    std::string_view name = token.name(m_text);
    Tag tag = tag_from_name(name);
    // 1. Names no element can have (a page stamp) are leaves where they stand.
    if (tag == Tag::unknown && !is_valid_element_name(name)) {
        insert_element(token, tag, true);
        return;
    }
    // In a fragment, html, head or body before any content means the source is a page; PageText
    // unwinds to build_fragment().
    bool page_tag = tag == Tag::html || tag == Tag::head || tag == Tag::body;
    if (m_fragment && page_tag && !m_fragment_has_content)
        throw PageText{};
    // The invalid-name leaves above do not count as content; every other start tag does.
    m_fragment_has_content = true;
    // 2. The page's frame: html, head and the head's content.
    if (m_mode == Mode::before_html) {
        if (tag == Tag::html) {
            insert_element(token, tag, false);
            m_mode = Mode::before_head;
            return;
        }
        push(create_implied(Tag::html));
        m_mode = Mode::before_head;
    }
    // Head content here (say a title) opens an implied head that takes it; anything else leaves an
    // empty implied head behind.
    if (m_mode == Mode::before_head) {
        if (tag == Tag::head) {
            insert_element(token, tag, false);
            m_mode = Mode::in_head;
            return;
        }
        if (tag == Tag::html) {
            insert_element(token, tag, true);
            return;
        }
        if (is_head_content(tag)) {
            push(create_implied(Tag::head));
            m_mode = Mode::in_head;
        } else {
            create_implied(Tag::head, Document::Content::none);
            m_mode = Mode::after_head;
        }
    }
    // Once in the head, its content stays there; any other tag, outside a template, closes the
    // head with whatever is open in it.
    if (m_mode == Mode::in_head) {
        if (is_head_content(tag)) {
            insert_element(token, tag, is_void(tag));
            return;
        }
        if (tag == Tag::html || tag == Tag::head) {
            insert_element(token, tag, true);
            return;
        }
        // 3. A template holds content of its own, in the head too.
        if (m_open_count[static_cast<std::size_t>(Tag::template_)] > 0 && tag != Tag::body) {
            process_body_start_tag(token, tag);
            return;
        }
        while (!m_open.empty() && m_open.back()->tag() != Tag::head)
            pop_to(m_open.size() - 1);
        if (!m_open.empty())
            pop_to(m_open.size() - 1);
        m_mode = Mode::after_head;
    }
    // Head content written after the head is placed under html where it stands, not moved into the
    // head; a stray html or head becomes a leaf.
    if (m_mode == Mode::after_head) {
        if (tag == Tag::body) {
            // What the head's place left open ends where the body begins.
            while (!m_open.empty() && m_open.back()->tag() != Tag::html)
                pop_to(m_open.size() - 1);
            insert_element(token, tag, false);
            m_mode = Mode::in_body;
            return;
        }
        if (tag == Tag::html || tag == Tag::head || is_head_content(tag)) {
            insert_element(token, tag, is_void(tag) || tag == Tag::html || tag == Tag::head);
            return;
        }
        if (m_open_count[static_cast<std::size_t>(Tag::template_)] > 0) {
            process_body_start_tag(token, tag);
            return;
        }
        ensure_body();
    }
    process_body_start_tag(token, tag);
}

void TreeBuilder::process_body_start_tag(const Token& token, Tag tag)
{
    // 1. A second html, head or body stays a leaf where it stands.
    if (tag == Tag::html || tag == Tag::head || tag == Tag::body) {
        insert_element(token, tag, true);
        return;
    }
    // 2. End tags the source leaves out.
    if (m_foreign == 0) {
        // Implied closes happen only outside svg and math. A tag that closes_paragraph() ends an
        // open p unless a button or boundary is nearer.
        if (closes_paragraph(tag))
            close_in_scope({Tag::p}, {Tag::button});
        switch (tag) {
        // In "<ul><li>a<ul><li>b" the inner ul stops the search, so the second li nests.
        case Tag::li:
            close_in_scope({Tag::li}, {Tag::ul, Tag::ol, Tag::menu, Tag::dir});
            break;
        case Tag::dd:
        case Tag::dt:
            close_in_scope({Tag::dd, Tag::dt}, {Tag::dl});
            break;
        // option and optgroup close only an option or optgroup that is the current element, with
        // no scope search.
        case Tag::option:
            if (current_tag() == Tag::option)
                pop_to(m_open.size() - 1);
            break;
        case Tag::optgroup:
            if (current_tag() == Tag::option)
                pop_to(m_open.size() - 1);
            if (current_tag() == Tag::optgroup)
                pop_to(m_open.size() - 1);
            break;
        // Table parts search in table scope, which only table, html and template stop.
        case Tag::tr:
            close_in_scope({Tag::tr}, {Tag::tbody, Tag::thead, Tag::tfoot}, Scope::table);
            break;
        case Tag::td:
        case Tag::th:
            close_in_scope({Tag::td, Tag::th}, {Tag::tr, Tag::tbody, Tag::thead, Tag::tfoot}, Scope::table);
            break;
        case Tag::tbody:
        case Tag::thead:
        case Tag::tfoot:
            close_in_scope({Tag::tbody, Tag::thead, Tag::tfoot}, {}, Scope::table);
            break;
        case Tag::a:
            close_in_scope({Tag::a}, {});
            break;
        case Tag::button:
            close_in_scope({Tag::button}, {});
            break;
        // A heading closes another heading only when that heading is the current element, so
        // "<h1><b><h2>" nests.
        default:
            if (is_heading(tag) && is_heading(current_tag()))
                pop_to(m_open.size() - 1);
            break;
        }
    }
    // 3. The element itself; void elements (and self-closed ones in svg and math) are leaves.
    insert_element(token, tag, is_void(tag) || (m_foreign > 0 && token.self_closing));
}

// Whether an end tag's search may move past an open element. "</p>" stops at a td, a scope
// boundary, while "</tr>" passes it, since table parts stop only at table, html and template.
bool TreeBuilder::end_tag_passes(Tag end_tag, Tag open)
{
    if (is_table_structure(end_tag))
        return open != Tag::table && open != Tag::html && open != Tag::template_;
    return !is_scope_boundary(open) || end_tag == Tag::body || end_tag == Tag::html;
}

bool TreeBuilder::is_scope_boundary(Tag tag)
{
    return one_of(tag, k_scope_boundaries);
}

// Closes the innermost of tags, together with everything above it, if the scan from the top
// reaches it before a stop or a boundary. Returns false at once when the counts show none of tags
// open. Elements closed here get no end tag recorded.
bool TreeBuilder::close_in_scope(std::initializer_list<Tag> tags, std::initializer_list<Tag> stops, Scope scope)
{
    std::uint32_t open = 0;
    for (Tag tag : tags)
        open += m_open_count[static_cast<std::size_t>(tag)];
    if (open == 0)
        return false;
    for (std::size_t i = m_open.size(); i-- > 0;) {
        Tag tag = m_open[i]->tag();
        if (one_of(tag, tags)) {
            pop_to(i);
            return true;
        }
        bool boundary = scope == Scope::table ? one_of(tag, {Tag::table, Tag::html, Tag::template_})
                                              : is_scope_boundary(tag);
        if (boundary || one_of(tag, stops))
            return false;
    }
    return false;
}

void TreeBuilder::process_end_tag(const Token& token)
{
    // Any end tag counts as fragment content.
    m_fragment_has_content = true;
    std::string_view name = token.name(m_text);
    Tag tag = tag_from_name(name);
    Span end_span{m_source, token.begin, token.end - token.begin};
    // 1. The end tag ends the innermost open element of its name it reaches.
    bool passes_all = true;
    // With none open, only whether some open element would stop the search matters, for step 2.
    if (m_open_count[static_cast<std::size_t>(tag)] == 0) {
        passes_all = !stopped_by_open_element(tag);
    } else {
        for (std::size_t i = m_open.size(); i-- > 0;) {
            Element* open = m_open[i];
            // Unknown names match open unknown elements by name in any ASCII case.
            bool same = tag != Tag::unknown ? open->tag() == tag
                                            : open->tag() == Tag::unknown &&
                                                  text::equal_ignoring_ascii_case(open->name(), name);
            if (same) {
                // The end tag's bytes go to the element, which then closes with everything opened
                // inside it.
                m_document.set_end_tag(*open, end_span);
                pop_to(i);
                if (tag == Tag::head && m_mode == Mode::in_head)
                    m_mode = Mode::after_head;
                return;
            }
            if (!end_tag_passes(tag, open->tag())) {
                passes_all = false;
                break;
            }
        }
    }
    // 2. In content for an element, one that would end an element around that
    //    element once the page is read again goes ("</b>" put inside a B).
    if (m_fragment && passes_all && ends_around_context(tag, name)) {
        // Its bytes are no longer part of the elements around it.
        m_document.mark_changed(current());
        return;
    }
    // 3. Else it stays where it stands, closing nothing.
    insert_leaf_marker(token);
}

// Uses the counts alone to give what the walk in process_end_tag() would find when no element of
// the tag is open: whether any open element blocks it under end_tag_passes(). body and html end
// tags are never blocked.
bool TreeBuilder::stopped_by_open_element(Tag end_tag) const
{
    auto open = [this](Tag tag) { return m_open_count[static_cast<std::size_t>(tag)] > 0; };
    if (is_table_structure(end_tag))
        return open(Tag::table) || open(Tag::html) || open(Tag::template_);
    if (end_tag == Tag::body || end_tag == Tag::html)
        return false;
    return std::any_of(std::begin(k_scope_boundaries), std::end(k_scope_boundaries), open);
}

// Walks outward from the context with the same matching and passing rules as the stack walk.
// "</b>" for a b context matches at once; "</p>" for a span inside a td inside a p stops at the td
// and stays a marker.
bool TreeBuilder::ends_around_context(Tag end_tag, std::string_view name) const
{
    for (const Element* around = m_context; around; around = around->parentElement()) {
        bool same = end_tag != Tag::unknown ? around->tag() == end_tag
                                            : around->tag() == Tag::unknown &&
                                                  text::equal_ignoring_ascii_case(around->name(), name);
        if (same)
            return true;
        if (!end_tag_passes(end_tag, around->tag()))
            return false;
    }
    return false;
}

}  // namespace platform::dhtml
