/*
 * Implements elements whose state lives mostly in source text. Names and attributes are read back
 * from the start-tag span whenever they are asked for, and an attribute change writes a new start
 * tag (and end tag) into a new source text of the owner document. Putting content first refuses
 * targets that cannot take it, then either appends to the page or has the document replace the
 * children with parsed text. Each change ends in content_changed. innerText walks the subtree in
 * document order to build the text a reader sees.
 */
#include "platform/dhtml/Element.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/ContentCache.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/ElementStyle.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/error/Error.h"
#include "platform/text/AsciiCase.h"

namespace platform::dhtml {

namespace {

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return out;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

[[noreturn]] void refuse_target()
{
    // Every refused target in this file ends here with the same invalid-call error.
    throw Error(error_number::invalid_call, "DHTMLEdit", "Invalid target element for this operation.");
}

}  // namespace

std::string_view Element::name() const
{
    switch (m_kind) {
    case Kind::tagged:
        // A tagged element's name starts after "<", an end-tag marker's after "</"; for "<Table
        // border>" with name length 5, the result is "Table".
        return ownerDocument().text_of(source()).substr(1, m_name_length);
    case Kind::end_tag_marker:
        return ownerDocument().text_of(source()).substr(2, m_name_length);
    case Kind::implied:
        break;
    }
    // Implied elements have no source bytes, so the name comes from the tag.
    return tag_name(m_tag);
}

ContentModel Element::content_model() const
{
    ContentModel model = dhtml::content_model(m_tag);
    if (model == ContentModel::normal)
        return model;
    // A non-normal content model holds only outside foreign content: any SVG or MATH ancestor,
    // however far up, makes the content read as markup.
    for (const Element* around = parentElement(); around; around = around->parentElement())
        if (around->tag() == Tag::svg || around->tag() == Tag::math)
            return ContentModel::normal;
    return model;
}

bool Element::reads_to_end() const
{
    ContentModel model = content_model();
    // Only an element that has no end tag, takes content and has a non-normal model can read to
    // the end.
    if (model == ContentModel::normal || !m_end_tag.empty() || !m_takes_content)
        return false;
    // The text children are joined raw and tested for an end tag that would close this name; if
    // none would, everything after is swallowed.
    std::string text;
    for (Node* child = firstChild(); child; child = child->nextSibling())
        if (child->type() == NodeType::text)
            text += static_cast<Text*>(child)->raw();
    return !Tokenizer::end_tag_ends(text, model, name());
}

std::string Element::tagName() const
{
    // For example, a stray "</b>" gives "/B".
    return m_kind == Kind::end_tag_marker ? "/" + upper(name()) : upper(name());
}

std::optional<std::string> Element::attribute(std::string_view name) const
{
    if (m_kind != Kind::tagged)
        return std::nullopt;
    // The start tag is tokenized again on every call.
    std::vector<RawAttribute> raw = tag_attributes(ownerDocument().text_of(source()));
    if (const RawAttribute* found = find_attribute(raw, name))
        return found->decoded_value();
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Element::attributes() const
{
    std::vector<std::pair<std::string, std::string>> result;
    if (m_kind != Kind::tagged)
        return result;
    std::vector<RawAttribute> raw = tag_attributes(ownerDocument().text_of(source()));
    for (std::size_t i = 0; i < raw.size(); ++i) {
        bool first = true;
        // Of duplicate names compared ignoring case, the first wins: "<P ID=a id=b>" gives only ID
        // with value "a".
        for (std::size_t j = 0; j < i && first; ++j)
            first = !text::equal_ignoring_ascii_case(raw[j].name, raw[i].name);
        if (first)
            result.emplace_back(std::string(raw[i].name), raw[i].decoded_value());
    }
    return result;
}

void Element::set_attribute(std::string_view name, std::string_view value)
{
    if (m_kind == Kind::end_tag_marker)
        refuse_target();
    // Working from attributes() drops duplicates and rewrites the whole tag; an existing name
    // keeps its spelling and position.
    auto list = attributes();
    bool found = false;
    for (auto& [existing, existing_value] : list) {
        if (text::equal_ignoring_ascii_case(existing, name)) {
            existing_value = value;
            found = true;
            break;
        }
    }
    // A new attribute goes at the end, named as passed.
    if (!found)
        list.emplace_back(std::string(name), std::string(value));
    write_attributes(list);
    ownerDocument().content_changed();
}

void Element::remove_attribute(std::string_view name)
{
    auto list = attributes();
    auto kept = list;
    std::erase_if(kept, [&](const auto& attribute) { return text::equal_ignoring_ascii_case(attribute.first, name); });
    // With no attribute of that name, nothing is rewritten or reported, so the source bytes stay
    // as written.
    if (kept.size() == list.size())
        return;
    write_attributes(kept);
    ownerDocument().content_changed();
}

void Element::write_attributes(const std::vector<std::pair<std::string, std::string>>& attributes)
{
    // The canonical form: upper-case name, each value in double quotes.
    std::string element_name = upper(name());
    std::string text = "<" + element_name;
    for (const auto& [attribute_name, value] : attributes) {
        text += ' ';
        text += attribute_name;
        // An empty value writes the name alone, without "=" or quotes.
        if (!value.empty()) {
            text += "=\"";
            append_escaped_attribute(text, value);
            text += '"';
        }
    }
    text += '>';
    // Start and end tag share one new source text. For B with X="1", the start tag "<B X="1">"
    // takes bytes 0 to 9 and "</B>" the next 4.
    std::uint32_t start_length = static_cast<std::uint32_t>(text.size());
    // An element whose end tag was implied still has none afterwards.
    bool has_end_tag = !m_end_tag.empty();
    if (has_end_tag)
        text += "</" + element_name + ">";
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    Document& document = ownerDocument();
    std::uint32_t source = document.add_source(std::move(text));
    document.set_source(*this, Span{source, 0, start_length});
    if (has_end_tag)
        document.set_end_tag(*this, Span{source, start_length, length - start_length});
    // An implied element becomes tagged, since it now has a written start tag.
    m_kind = Kind::tagged;
    m_name_length = static_cast<std::uint32_t>(element_name.size());
    // Without this, the ancestors could still be written from their old source bytes and miss the
    // new tag.
    document.mark_changed(*this);
}

std::string Element::innerHTML() const
{
    return write_content(*this).text;
}

std::string Element::innerHTML(ContentCache& cache) const
{
    return cache.of(*this).text;
}

void Element::set_innerHTML(std::string_view html)
{
    // A fresh cache means no content written earlier is reused for this put.
    ContentCache fresh;
    set_innerHTML(html, fresh);
}

void Element::set_innerHTML(std::string_view html, ContentCache& cache)
{
    // The body stays: an element around it (html) takes no new content.
    Document& document = ownerDocument();
    Element* body = document.body();
    // Refused: end-tag markers, void elements, and any element that holds the body without being
    // it, such as HTML.
    if (m_kind == Kind::end_tag_marker || is_void(m_tag) || (this != body && contains(body)))
        refuse_target();
    // The page's own text followed by more (how the editor adds to a page): the
    // more goes at the end of the page, and the page stays as it is.
    if (std::optional<std::string_view> more = document.appended_to_page(html)) {
        document.append_to_page(*more);
        document.content_changed();
        return;
    }
    // Nothing can follow an element that reads all that follows as its text.
    if (Element* reading = document.element_reading_to_end(); reading && !contains(reading))
        for (Node* after = reading->next_skipping_children(&document); after; after = after->next_in_tree(&document))
            if (after == this)
                refuse_target();
    // The cache gives the content as written now, so replace_children can reparse only the part
    // that differs.
    document.replace_children(*this, html, cache.of(*this));
    document.content_changed();
}

std::string Element::innerText() const
{
    std::string out;
    bool pending_blank = false;
    auto line_break = [&] {
        if (!out.empty() && !out.ends_with("\r\n"))
            out += "\r\n";
        pending_blank = false;
    };
    // A pre-order walk bounded by this element; skipped elements set next to jump past their
    // subtree.
    for (const Node* node = firstChild(); node;) {
        const Node* next = nullptr;
        if (node->is_element()) {
            const auto* element = static_cast<const Element*>(node);
            Tag tag = element->tag();
            // These contribute no text, and comments give none either, since only text nodes
            // write.
            if (element->kind() == Kind::end_tag_marker || tag == Tag::script || tag == Tag::style ||
                tag == Tag::head || tag == Tag::title) {
                next = node->next_skipping_children(this);
            } else if (tag == Tag::br) {
                out += "\r\n";
                pending_blank = false;
            } else if (is_block(tag)) {
                // A block adds a break only after non-empty text that does not already end in one,
                // so nested blocks do not stack breaks.
                line_break();
            }
        } else if (node->type() == NodeType::text) {
            std::string data = static_cast<const Text*>(node)->data();
            bool preformatted = false;
            // A text keeps its blanks when a PRE or TEXTAREA lies between it and this element's
            // parent (this element included).
            for (const Element* e = node->parentElement(); e && e != this->parentElement(); e = e->parentElement())
                preformatted = preformatted || e->tag() == Tag::pre || e->tag() == Tag::textarea;
            if (preformatted) {
                out += data;
            } else {
                for (char c : data) {
                    // Runs of blanks collapse to one space, written only before the next visible
                    // character and never at the start or after a line break. For example, "  a \n
                    // b " gives "a b".
                    if (is_blank(c)) {
                        pending_blank = true;
                        continue;
                    }
                    if (pending_blank && !out.empty() && !out.ends_with("\r\n"))
                        out += ' ';
                    pending_blank = false;
                    out += c;
                }
            }
        }
        if (!next)
            next = node->next_in_tree(this);
        node = next;
    }
    return out;
}

void Element::set_innerText(std::string_view text)
{
    // The text goes through set_innerHTML as markup, so the same refusals and notification apply.
    set_innerHTML(text_as_html(text));
}

ElementStyle Element::style()
{
    if (m_kind == Kind::end_tag_marker)
        refuse_target();
    return ElementStyle(*this);
}

std::string Element::attribute_or_empty(std::string_view name) const
{
    return attribute(name).value_or(std::string());
}

// A missing attribute reads as empty; each setter goes through set_attribute and so rewrites the
// whole start tag.
std::string Element::id() const { return attribute_or_empty("id"); }
void Element::set_id(std::string_view id) { set_attribute("id", id); }
std::string Element::onclick() const { return attribute_or_empty("onclick"); }
void Element::set_onclick(std::string_view script) { set_attribute("onclick", script); }
std::string Element::ondblclick() const { return attribute_or_empty("ondblclick"); }
void Element::set_ondblclick(std::string_view script) { set_attribute("ondblclick", script); }
std::string Element::onkeypress() const { return attribute_or_empty("onkeypress"); }
void Element::set_onkeypress(std::string_view script) { set_attribute("onkeypress", script); }
std::string Element::onmousemove() const { return attribute_or_empty("onmousemove"); }
void Element::set_onmousemove(std::string_view script) { set_attribute("onmousemove", script); }
std::string Element::onmouseout() const { return attribute_or_empty("onmouseout"); }
void Element::set_onmouseout(std::string_view script) { set_attribute("onmouseout", script); }

}  // namespace platform::dhtml
