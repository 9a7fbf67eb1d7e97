/*
 * Edits the document tree while keeping its source text. New elements and texts get canonical
 * markup, stored as new source. Each edit marks the nodes it touches, and their parents, as
 * changed. Text changes keep whatever part of the old raw source (character references included)
 * still reads back as the wanted characters, and escape the rest. On top of insert, move and
 * remove sit helpers that wrap and unwrap runs of siblings, rebuild an element under a new name or
 * attribute list by moving its children over, and edit single style declarations.
 */
#include "platform/dhtml/editing/TreeEdits.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/dhtml/TreeBuilder.h"
#include "platform/dhtml/style/CssStyleDeclaration.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/Utf8.h"

namespace platform::dhtml::editing {

namespace {

// Values made only of these characters are written unquoted; e.g. "red" stays bare while "a b"
// gets quotes.
bool is_plain_word(std::string_view value)
{
    if (value.empty())
        return false;
    for (char c : value) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' ||
                  c == '-' || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

std::uint32_t to_u32(std::size_t n)
{
    return static_cast<std::uint32_t>(n);
}

// The declarations of a canonical style text ("A: x; B: url(a;b)"), split at
// the semicolons outside brackets and strings.
std::vector<std::string> declarations_of(std::string_view css)
{
    std::vector<std::string> result;
    std::string current;
    int depth = 0;
    char quote = 0;
    for (char c : css) {
        // Inside quotes everything is kept, including semicolons and brackets, until the same
        // quote closes.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            --depth;
        } else if (c == ';' && depth == 0) {
            result.push_back(current);
            current.clear();
            continue;
        }
        current.push_back(c);
    }
    result.push_back(current);
    for (std::string& declaration : result) {
        // Only leading spaces are removed; e.g. "A: x; B: url(a;b)" gives "A: x" and "B:
        // url(a;b)".
        std::size_t first = declaration.find_first_not_of(' ');
        declaration = first == std::string::npos ? std::string() : declaration.substr(first);
    }
    // Drops the empty pieces, e.g. the one after a trailing ";".
    std::erase_if(result, [](const std::string& d) { return d.empty(); });
    return result;
}

std::string declaration_name(std::string_view declaration)
{
    // Everything before the first colon (all of it when there is none), upper-cased but not
    // trimmed, so it relies on the canonical "NAME: value" form.
    return text::ascii_upper(declaration.substr(0, declaration.find(':')));
}

// Points the text at a new source buffer holding raw, then marks both the text and its parent
// changed.
void set_source_text(Text& text, std::string raw)
{
    Document& document = text.ownerDocument();
    std::uint32_t length = to_u32(raw.size());
    std::uint32_t source = document.add_source(std::move(raw));
    document.set_source(text, Span { source, 0, length });
    document.mark_changed(text);
    if (Node* parent = text.parentNode())
        document.mark_changed(*parent);
}

// The new text is not in the tree; the caller inserts it.
Text& new_source_text(Document& document, std::string raw)
{
    std::uint32_t length = to_u32(raw.size());
    std::uint32_t source = document.add_source(std::move(raw));
    return *document.create_text(Span { source, 0, length });
}


}  // namespace

std::string canonical_start_tag(std::string_view name, const Attributes& attributes)
{
    // The tag name is upper-cased, attribute names are written as given, and an empty value gives
    // a bare attribute name; e.g. td with colSpan 2 and title "a b" gives <TD colSpan=2 title="a
    // b">.
    std::string tag = "<" + text::ascii_upper(name);
    for (const auto& [attribute, value] : attributes) {
        tag += ' ';
        tag += attribute;
        if (value.empty())
            continue;
        tag += '=';
        if (is_plain_word(value)) {
            tag += value;
        } else {
            tag += '"';
            append_escaped_attribute(tag, value);
            tag += '"';
        }
    }
    tag += '>';
    return tag;
}

Element& new_element(Document& document, std::string_view name, const Attributes& attributes)
{
    Tag tag = tag_from_name(name);
    std::string text = canonical_start_tag(name, attributes);
    // The element's own span covers just the start tag, e.g. 4 bytes of "<TD></TD>", and the end
    // tag span holds the remaining 5.
    std::uint32_t start_length = to_u32(text.size());
    if (!is_void(tag))
        text += "</" + text::ascii_upper(name) + ">";
    std::uint32_t length = to_u32(text.size());
    std::uint32_t source = document.add_source(std::move(text));
    Element& element = *document.create_element(Element::Kind::tagged, tag, Span { source, 0, start_length },
        to_u32(name.size()), is_void(tag) ? Document::Content::none : Document::Content::taken);
    // Only void elements lack an end tag.
    if (length > start_length)
        document.set_end_tag(element, Span { source, start_length, length - start_length });
    // A new element is never one run of source bytes with its content.
    document.mark_changed(element);
    return element;
}

Text& new_text(Document& document, std::string_view data)
{
    std::string raw;
    // Escaping keeps the new raw source reading back as data.
    append_escaped_text(raw, data);
    return new_source_text(document, std::move(raw));
}

void insert_node(Node& parent, Node& child, Node* before)
{
    Document& document = parent.ownerDocument();
    document.insert_before(parent, child, before);
    // Marking the parent changed records that its children no longer match its old source.
    document.mark_changed(parent);
}

void move_node(Node& node, Node& parent, Node* before)
{
    Document& document = parent.ownerDocument();
    // The old parent is marked before detaching, while it is still reachable from the node.
    if (Node* old_parent = node.parentNode()) {
        document.mark_changed(*old_parent);
        document.detach(node);
    }
    insert_node(parent, node, before);
    // An end tag that closed nothing goes where it would end an element around it now.
    document.drop_stray_end_tags(node, nullptr, nullptr);
}

void remove_node(Node& node)
{
    Document& document = node.ownerDocument();
    Node* parent = node.parentNode();
    // The parent is found and marked first, because the node must not be used once destroyed.
    if (parent)
        document.mark_changed(*parent);
    document.destroy(node);
}

// Null when index is at or past the number of children.
Node* child_at(const Node& parent, std::uint32_t index)
{
    Node* child = parent.firstChild();
    for (std::uint32_t i = 0; child && i < index; ++i)
        child = child->nextSibling();
    return child;
}

// Counts the siblings before the node, so it costs time linear in that count.
std::uint32_t index_in_parent(const Node& node)
{
    std::uint32_t index = 0;
    for (const Node* sibling = node.previousSibling(); sibling; sibling = sibling->previousSibling())
        ++index;
    return index;
}

bool is_editable(const Text& text)
{
    // Raw texts and CDATA sections are never edited, nor is any text inside HEAD, TITLE or
    // TEXTAREA.
    if (text.is_raw() || text.raw().starts_with("<![CDATA["))
        return false;
    for (const Element* e = text.parentElement(); e; e = e->parentElement())
        if (e->tag() == Tag::head || e->tag() == Tag::title || e->tag() == Tag::textarea)
            return false;
    return true;
}

std::string text_slice(const Text& text, std::uint32_t from, std::uint32_t to)
{
    std::string data = text.data();
    // from and to count characters; they become byte offsets into the decoded data, and to before
    // from gives "".
    std::size_t begin = text::byte_offset(data, from);
    std::size_t end = text::byte_offset(data, to);
    return data.substr(begin, end > begin ? end - begin : 0);
}

namespace {

// Whether raw text, written where the text stands, reads back as exactly the
// characters data: one run of text (no tag begun by what it keeps), with the
// same characters once its references are decoded.
bool reads_back_as(const Text& text, std::string_view raw, std::string_view data)
{
    const Element* parent = text.parentElement();
    // The tokenizer reads raw in the parent's content model, so it splits it as the parent's
    // content would be split.
    ContentModel model = parent ? parent->content_model() : ContentModel::normal;
    Tokenizer tokenizer(raw);
    if (model != ContentModel::normal)
        tokenizer.set_content_model(model, tag_name(parent->tag()));
    Token token = tokenizer.next();
    // Empty raw counts as one text; otherwise the first token must be a text spanning all of raw.
    bool one_text = raw.empty() || (token.type == TokenType::text && token.begin == 0 && token.end == raw.size());
    return one_text && decode_references(raw, ReferenceContext::text) == data;
}

}  // namespace

std::string source_slice(const Text& text, std::uint32_t from, std::uint32_t to)
{
    std::string wanted = text_slice(text, from, to);
    // A raw text's source is its data, so the decoded slice is already the source.
    if (text.is_raw())
        return wanted;
    std::string_view raw = text.raw();
    // Maps character offsets to byte offsets in the raw source; npos at either end means no usable
    // raw slice.
    std::size_t begin = raw_offset(raw, from, ReferenceContext::text);
    std::size_t end = raw_offset(raw, to, ReferenceContext::text);
    if (begin != std::string_view::npos && end != std::string_view::npos && begin <= end) {
        std::string_view kept = raw.substr(begin, end - begin);
        // The old raw slice (e.g. "&amp;" for an "&") is kept only if it reads back as the same
        // characters here; otherwise the slice is escaped afresh.
        if (reads_back_as(text, kept, wanted))
            return std::string(kept);
    }
    std::string escaped;
    append_escaped_text(escaped, wanted);
    return escaped;
}

void set_text(Text& text, std::string_view data)
{
    // The characters the old and the new text share at their start and end keep their source.
    std::u32string old_chars;
    std::string old_data = text.data();
    for (std::size_t i = 0; i < old_data.size();)
        old_chars.push_back(text::decode_at(old_data, i));
    std::u32string new_chars;
    for (std::size_t i = 0; i < data.size();)
        new_chars.push_back(text::decode_at(data, i));
    // Counts the leading characters the old and new text share.
    std::size_t prefix = 0;
    while (prefix < old_chars.size() && prefix < new_chars.size() && old_chars[prefix] == new_chars[prefix])
        ++prefix;
    // Bounded by what is left after the prefix, so the shared end never overlaps the shared start.
    // E.g. "cat" to "cart" gives prefix 2 and suffix 1, so only "r" is new.
    std::size_t suffix = 0;
    while (suffix < old_chars.size() - prefix && suffix < new_chars.size() - prefix &&
           old_chars[old_chars.size() - 1 - suffix] == new_chars[new_chars.size() - 1 - suffix])
        ++suffix;
    std::string raw = source_slice(text, 0, to_u32(prefix));
    std::string middle(text::char_substr(data, prefix, new_chars.size() - prefix - suffix));
    // Raw texts hold their characters unescaped, so the new middle goes in as it is.
    if (text.is_raw())
        raw += middle;
    else
        append_escaped_text(raw, middle);
    raw += source_slice(text, to_u32(old_chars.size() - suffix), to_u32(old_chars.size()));
    // Kept and new parts that would read otherwise together are written anew.
    if (!text.is_raw() && !reads_back_as(text, raw, data)) {
        raw.clear();
        append_escaped_text(raw, data);
    }
    // Replaces the text's whole source and marks it and its parent changed.
    set_source_text(text, std::move(raw));
}

// Splits a text into up to three so that characters [from, to) stand in a text of their own, and
// returns that text; the whole range returns the text unchanged.
Text& isolate(Text& text, std::uint32_t from, std::uint32_t to)
{
    Document& document = text.ownerDocument();
    std::uint32_t length = to_u32(text::char_count(text.data()));
    if (from == 0 && to >= length)
        return text;
    // All three slices are read before any change, because set_source_text replaces the text's
    // source.
    std::string before = source_slice(text, 0, from);
    std::string middle = source_slice(text, from, to);
    std::string after = source_slice(text, to, length);
    Node* parent = text.parentNode();
    Node* next = text.nextSibling();
    Text* piece = &text;
    // With leading characters, the original text keeps them and a new text holds the middle.
    // Otherwise the original becomes the middle.
    if (from > 0) {
        set_source_text(text, std::move(before));
        piece = &new_source_text(document, std::move(middle));
        insert_node(*parent, *piece, next);
    } else {
        set_source_text(text, std::move(middle));
    }
    // A remainder is added only when non-empty, directly after the middle text.
    if (!after.empty())
        insert_node(*parent, new_source_text(document, std::move(after)), piece->nextSibling());
    return *piece;
}

bool fits_in_paragraph(const Node& first, const Node& last)
{
    // last must be first or a later sibling of it, since the walk follows nextSibling from first
    // until it reaches last.
    for (const Node* top = &first;; top = top->nextSibling()) {
        for (const Node* node = top; node;) {
            const auto* element = node->is_element() ? static_cast<const Element*>(node) : nullptr;
            // The contents of BUTTON and of scope-boundary elements are not searched.
            bool opaque = element && (element->tag() == Tag::button || TreeBuilder::is_scope_boundary(element->tag()));
            // Any tagged element among the nodes or their descendants that closes a paragraph
            // rules out P.
            if (element && element->kind() == Element::Kind::tagged && closes_paragraph(element->tag()))
                return false;
            node = opaque ? node->next_skipping_children(top) : node->next_in_tree(top);
        }
        if (top == &last)
            return true;
    }
}

std::string_view paragraph_name(const Node& first, const Node& last)
{
    return fits_in_paragraph(first, last) ? "P" : "DIV";
}

// Wraps the siblings first through last in a new element put where first stood; last must be first
// or a later sibling.
Element& wrap(Node& first, Node& last, std::string_view name, const Attributes& attributes)
{
    Document& document = first.ownerDocument();
    Node& parent = *first.parentNode();
    Element& wrapper = new_element(document, name, attributes);
    insert_node(parent, wrapper, &first);
    Node* node = &first;
    while (node) {
        // The next sibling is read before the move, since moving detaches the node.
        Node* next = node == &last ? nullptr : node->nextSibling();
        move_node(*node, wrapper, nullptr);
        node = next;
    }
    return wrapper;
}

void unwrap(Element& element)
{
    Node& parent = *element.parentNode();
    // Each child moves to just before the element, so the children keep their order in the parent.
    while (Node* child = element.firstChild())
        move_node(*child, parent, &element);
    remove_node(element);
}

Element& replace_element(Element& element, std::string_view name, const Attributes& attributes)
{
    Document& document = element.ownerDocument();
    // Recorded before the element is removed, and BODY is excluded, so focus passes to the
    // replacement only when it was on this element.
    bool active = document.activeElement() == &element && &element != document.body();
    Element& replacement = new_element(document, name, attributes);
    insert_node(*element.parentNode(), replacement, &element);
    // The children move in order, then the emptied original is removed.
    while (Node* child = element.firstChild())
        move_node(*child, replacement, nullptr);
    remove_node(element);
    if (active)
        document.set_activeElement(&replacement);
    return replacement;
}

Element& replace_attributes(Element& element, const Attributes& attributes)
{
    // Keeps the element's name and rebuilds it with the new attributes; callers must use the
    // returned element, not the old one.
    return replace_element(element, element.name(), attributes);
}

void put_attribute(Attributes& attributes, std::string_view name, std::string_view value)
{
    for (auto& [existing, existing_value] : attributes) {
        // A name matched ignoring case keeps its existing spelling and takes the new value; only
        // the first match is changed.
        if (text::equal_ignoring_ascii_case(existing, name)) {
            existing_value = value;
            return;
        }
    }
    // A new attribute goes at the end of the list.
    attributes.emplace_back(std::string(name), std::string(value));
}

void drop_attribute(Attributes& attributes, std::string_view name)
{
    // Removes every match, ignoring case.
    std::erase_if(attributes, [&](const auto& attribute) { return text::equal_ignoring_ascii_case(attribute.first, name); });
}

std::string style_property(const Element& element, std::string_view name)
{
    CssStyleDeclaration style(element.attribute("style").value_or(""));
    // The style goes through CssStyleDeclaration, and the declarations of its canonical text are
    // matched by upper-cased name.
    for (const std::string& declaration : declarations_of(style.cssText())) {
        if (declaration_name(declaration) != text::ascii_upper(name))
            continue;
        std::size_t colon = declaration.find(':');
        std::size_t first = declaration.find_first_not_of(' ', colon + 1);
        // The value after the colon without leading spaces; "" when the property is unset.
        return first == std::string::npos ? std::string() : declaration.substr(first);
    }
    return {};
}

Element& set_style_property(Element& element, std::string_view name, std::string_view value)
{
    CssStyleDeclaration style(element.attribute("style").value_or(""));
    std::vector<std::string> declarations = declarations_of(style.cssText());
    std::string upper = text::ascii_upper(name);
    // An empty value turns each matching declaration into "", which the join below leaves out, so
    // the property is removed.
    std::string replacement = value.empty() ? std::string() : upper + ": " + std::string(value);
    bool found = false;
    // Every declaration with the name is replaced, not just the first.
    for (std::string& declaration : declarations) {
        if (declaration_name(declaration) == upper) {
            declaration = replacement;
            found = true;
        }
    }
    // A property not already present is added at the end, written as e.g. "FONT-SIZE: 2px".
    if (!found)
        declarations.push_back(replacement);
    std::string css;
    for (const std::string& declaration : declarations) {
        if (declaration.empty())
            continue;
        if (!css.empty())
            css += "; ";
        css += declaration;
    }
    Attributes attributes = element.attributes();
    // A style left with no declarations drops the attribute instead of keeping an empty one.
    if (css.empty())
        drop_attribute(attributes, "style");
    else
        put_attribute(attributes, "style", css);
    // Returns the rebuilt element, because replace_attributes swaps in a new one.
    return replace_attributes(element, attributes);
}

}  // namespace platform::dhtml::editing
