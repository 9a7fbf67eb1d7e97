#include "platform/dhtml/PageAddresses.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/Serializer.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <map>

namespace platform::dhtml {

namespace {

// The attributes whose value is an address, or a list of them, by length.
constexpr std::string_view k_address_attributes[][6] = {
    {}, {}, {}, {"src"}, {"cite", "data", "href", "icon"}, {},
    {"action", "dynsrc", "lowsrc", "poster", "srcset", "usemap"}, {"archive", "profile"},
    {"codebase", "longdesc", "manifest"}, {}, {"background", "formaction", "xlink:href"}, {"pluginspage"}};

bool is_address_attribute(std::string_view name)
{
    return name.size() < std::size(k_address_attributes) &&
           std::ranges::any_of(k_address_attributes[name.size()], [&](std::string_view address) {
               return !address.empty() && address.front() == text::ascii_lower(name.front()) &&
                      text::equal_ignoring_ascii_case(address, name);
           });
}

// Where word (lower case) starts in text at or after from, ignoring ASCII
// letter case; npos when nowhere.
std::size_t find_word(std::string_view text, std::string_view word, std::size_t from)
{
    auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), word.begin(), word.end(),
                             [](char a, char b) { return text::ascii_lower(a) == b; });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

// The address that starts at from in text, blanks before it left out: up to
// its closing quote when it is quoted, else up to the first of stops (or the
// end), blanks after it left out.
std::string_view address_at(std::string_view text, std::size_t from, std::string_view stops)
{
    while (from < text.size() && is_html_space(text[from]))
        ++from;
    if (from < text.size() && (text[from] == '"' || text[from] == '\'')) {
        std::size_t close = std::min(text.find(text[from], from + 1), text.size());
        return text.substr(from + 1, close - from - 1);
    }
    std::size_t end = std::min(text.find_first_of(stops, from), text.size());
    while (end > from && is_html_space(text[end - 1]))
        --end;
    return text.substr(from, end - from);
}

// The addresses of the source texts nobody looked into before, found in their
// nodes: each start tag's and each style text's.
class SourceAddresses {
public:
    explicit SourceAddresses(const Document& document) : m_document(document) {}

    void add_node(const Node& node)
    {
        const Span& source = node.source();
        if (source.empty() || m_document.addresses_found_in(source.chunk))
            return;
        m_spans = &m_found[source.chunk];
        if (node.is_element() && static_cast<const Element&>(node).kind() == Element::Kind::tagged)
            add_element(static_cast<const Element&>(node));
        else if (node.is_text() && node.parentNode()->is_element() &&
                 static_cast<const Element*>(node.parentNode())->tag() == Tag::style)
            add_css(source, static_cast<const Text&>(node).raw());
    }

    // Each text looked into keeps what was found in it, in order, each once
    // however many nodes share its tag.
    void keep()
    {
        for (auto& [source, spans] : m_found) {
            std::ranges::sort(spans, {}, &Span::offset);
            auto same_place = [](const Span& a, const Span& b) { return a.offset == b.offset; };
            spans.erase(std::unique(spans.begin(), spans.end(), same_place), spans.end());
            m_document.addresses_found_in(source) = std::move(spans);
        }
    }

private:
    void add_element(const Element& element)
    {
        const Span& tag = element.source();
        std::string_view text = m_document.text_of(tag);
        // A tag without a value holds no address.
        if (text.find('=') == std::string_view::npos)
            return;
        tag_attributes(text, m_attributes);
        for (const RawAttribute& attribute : m_attributes) {
            if (is_address_attribute(attribute.name))
                add(tag, attribute.value);
            else if (attribute.name.size() == 5 && text::equal_ignoring_ascii_case(attribute.name, "style"))
                add_css(tag, attribute.value);
        }
        // <meta http-equiv=refresh content="5;URL=address">
        if (element.tag() != Tag::meta)
            return;
        const RawAttribute* equiv = find_attribute(m_attributes, "http-equiv");
        const RawAttribute* content = find_attribute(m_attributes, "content");
        if (equiv && content && text::equal_ignoring_ascii_case(equiv->value, "refresh")) {
            std::string_view value = content->value;
            std::size_t url = find_word(value, "url", 0);
            std::size_t equals = url == std::string_view::npos ? url : value.find_first_not_of(" \t\n\r\f", url + 3);
            if (equals != std::string_view::npos && value[equals] == '=')
                add(tag, address_at(value, equals + 1, ""));
        }
    }

    // What each url(...) of style text holds.
    void add_css(const Span& span, std::string_view css)
    {
        for (std::size_t at = find_word(css, "url(", 0); at != std::string_view::npos; at = find_word(css, "url(", at + 4))
            add(span, address_at(css, at + 4, ")"));
    }

    // An address, a view into the bytes of span.
    void add(const Span& span, std::string_view address)
    {
        if (address.empty())
            return;
        auto offset = static_cast<std::uint32_t>(address.data() - m_document.text_of(span).data());
        m_spans->push_back(Span{span.chunk, span.offset + offset, static_cast<std::uint32_t>(address.size())});
    }

    const Document& m_document;
    std::map<std::uint32_t, std::vector<Span>> m_found;
    std::vector<Span>* m_spans = nullptr;    // the current node's text's
    std::vector<RawAttribute> m_attributes;  // the last tag's
};

}  // namespace

AddressedPage addressed_page(const Document& document)
{
    // Each source text is looked into once: a subtree nothing changed since it
    // was read is one run of a text, passed over once that text is known.
    SourceAddresses found(document);
    for (const Node* node = document.firstChild(); node;) {
        const Span& source = node->source();
        if (node->pristine() && !source.empty() && document.addresses_found_in(source.chunk)) {
            node = node->next_skipping_children(&document);
            continue;
        }
        found.add_node(*node);
        node = node->next_in_tree(&document);
    }
    found.keep();

    // Each address stands in the page's text where the span that holds it was
    // written; the spans come in the order of the text.
    std::vector<WrittenSpan> written;
    AddressedPage page{document.serialize_with_generator(&written), {}};
    for (const WrittenSpan& holder : written) {
        const std::optional<std::vector<Span>>& addresses = document.addresses_found_in(holder.span.chunk);
        if (!addresses)
            continue;
        for (auto address = std::ranges::lower_bound(*addresses, holder.span.offset, {}, &Span::offset);
             address != addresses->end() && address->end() <= holder.span.end(); ++address)
            page.addresses.push_back(TextRange{holder.position + (address->offset - holder.span.offset), address->length});
    }
    return page;
}

}  // namespace platform::dhtml
