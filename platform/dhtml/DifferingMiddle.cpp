// A put of an element's content that parses only what changed: the children
// written wholly inside the text's unchanged start and end stay as they are.
// A page's new text goes the same way into the innermost element whose content
// holds all that changed.

#include "platform/dhtml/Document.h"
#include "platform/dhtml/Serializer.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/dhtml/TreeBuilder.h"
#include "platform/dhtml/WrittenContent.h"
#include "platform/error/Error.h"
#include "platform/text/DifferingMiddle.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace platform::dhtml {

namespace {

// A tag that closes nothing, parsed after the middle to see the state it ends in.
constexpr std::string_view k_end_probe = "<tessary-middle-end>";
// A comment of a source of its own, standing for the kept end when the middle is written.
constexpr std::string_view k_other_source = "<!---->";

// Whether a comment or doctype ends in its terminator rather than at the end
// of the text it was read from (where more text would have continued it).
bool terminated(std::string_view markup)
{
    if (!markup.ends_with('>'))
        return false;
    if (!markup.starts_with("<!--"))
        return true;
    return markup == "<!-->" || markup == "<!--->" || markup.ends_with("-->") || markup.ends_with("--!>");
}

// Whether the parser left the element's parent as the open element right
// after this child, and the child's last token ended in its terminator: the
// child ends in an end tag or has no content at all. Text is not: text that
// follows it would join it.
bool ends_cleanly(const Node& child)
{
    switch (child.type()) {
    case NodeType::comment:
    case NodeType::document_type:
        return terminated(child.ownerDocument().text_of(child.source()));
    case NodeType::text:
    case NodeType::document:
        return false;
    case NodeType::element:
        break;
    }
    const auto& element = static_cast<const Element&>(child);
    if (element.kind() == Element::Kind::end_tag_marker || !element.end_tag().empty() || is_void(element.tag()))
        return true;
    // Leaves where they stand: a second html, head or body, and names no
    // element can have (a page stamp).
    Tag tag = element.tag();
    bool page_tag = tag == Tag::html || tag == Tag::head || tag == Tag::body;
    return page_tag || (tag == Tag::unknown && !is_valid_element_name(element.name()));
}

// Whether the parser takes the node as the content that makes the text a
// fragment rather than a page: text other than blanks, any tag but a name no
// element can have.
bool is_content(const Node& node)
{
    switch (node.type()) {
    case NodeType::text: {
        std::string_view raw = node.ownerDocument().text_of(node.source());
        return std::any_of(raw.begin(), raw.end(), [](char c) { return !is_html_space(c); });
    }
    case NodeType::element: {
        const auto& element = static_cast<const Element&>(node);
        return element.tag() != Tag::unknown || is_valid_element_name(element.name());
    }
    default:
        return false;
    }
}

bool is_page_start_tag(const Node& node)
{
    if (!node.is_element())
        return false;
    const auto& element = static_cast<const Element&>(node);
    Tag tag = element.tag();
    return element.kind() != Element::Kind::end_tag_marker && (tag == Tag::html || tag == Tag::head || tag == Tag::body);
}

}  // namespace

bool Document::replace_differing_middle(Element& element, std::string_view html, const WrittenContent& content)
{
    if (!element.firstChild())
        return false;
    // 1. The content as written, and where each child starts in it. A child
    // whose writing closes an open end (it changes bytes written before it)
    // leaves these places unknown.
    if (!content.places_known)
        return false;
    const std::string_view old = content.text;
    const std::vector<Node*>& children = content.children;
    const std::vector<std::size_t>& starts = content.starts;
    // 2. The children written wholly in the common start, up to one that ends
    // cleanly; those wholly in the common end, from one that is no text and
    // follows text or one that ends cleanly (what an element left open ends
    // with is parsed again with it).
    const std::size_t prefix = text::common_prefix(old, html);
    // The same text: the content stays as it is, node for node.
    if (prefix == old.size() && prefix == html.size())
        return true;
    const std::size_t suffix = text::common_suffix(old, html, std::min(old.size(), html.size()));
    std::size_t kept_before = 0;
    while (kept_before < children.size() && starts[kept_before + 1] <= prefix)
        ++kept_before;
    while (kept_before > 0 && !ends_cleanly(*children[kept_before - 1]))
        --kept_before;
    std::size_t kept_after = children.size();
    while (kept_after > kept_before && starts[kept_after - 1] >= old.size() - suffix)
        --kept_after;
    // The kept start and end must not overlap in the new text either.
    while (kept_after < children.size() &&
           (children[kept_after]->type() == NodeType::text ||
            (kept_after > kept_before && children[kept_after - 1]->type() != NodeType::text &&
             !ends_cleanly(*children[kept_after - 1])) ||
            starts[kept_before] + (old.size() - starts[kept_after]) > html.size()))
        ++kept_after;
    if (kept_before == 0 && kept_after == children.size())
        return false;
    // 3. The middle parsed on its own must end where the kept end starts: a
    // tag after it stands in the element itself, read as a tag; and the middle
    // keeps every byte. A middle that runs to the end needs no such end.
    bool kept_end = kept_after < children.size();
    std::size_t middle_end = html.size() - (old.size() - starts[kept_after]);
    std::string_view middle = html.substr(starts[kept_before], middle_end - starts[kept_before]);
    Element* holder = create_element(Element::Kind::implied, element.tag(), Span{}, 0, Content::taken);
    std::uint32_t source = add_source(std::string(middle) + std::string(kept_end ? k_end_probe : ""));
    pin(source);
    bool built = TreeBuilder(*this, source).build_fragment(*holder, element);
    if (built && kept_end) {
        Node* probe = holder->lastChild();
        built = probe && probe->is_element() && probe->source().offset == middle.size() &&
                text_of(probe->source()) == k_end_probe;
        if (built)
            destroy(*probe);
    }
    if (built) {
        // Written before the kept end, which is text of another source, the
        // middle's open end (a "&" or "<" it ends with) would be closed.
        Comment* other = nullptr;
        if (kept_end) {
            other = create_comment(
                Span{add_source(std::string(k_other_source)), 0, static_cast<std::uint32_t>(k_other_source.size())});
            append_child(*holder, *other);
        }
        std::string written;
        Serializer(written).write_children(*holder);
        built = written == std::string(middle) + std::string(kept_end ? k_other_source : "");
        if (other)
            destroy(*other);
    }
    // A middle that runs to the end may not end reading all that follows.
    built = built && (kept_end || fits(*holder, element));
    if (built) {
        // A text whose first content is an html, head or body tag is a page,
        // which a put takes otherwise.
        const Node* first = nullptr;
        for (std::size_t i = 0; i < kept_before && !first; ++i)
            first = is_content(*children[i]) ? children[i] : nullptr;
        for (const Node* child = holder->firstChild(); child && !first; child = child->nextSibling())
            first = is_content(*child) ? child : nullptr;
        for (std::size_t i = kept_after; i < children.size() && !first; ++i)
            first = is_content(*children[i]) ? children[i] : nullptr;
        built = !first || !is_page_start_tag(*first);
    }
    if (built) {
        // 4. The old middle goes, the new one takes its place.
        Node* before = kept_after < children.size() ? children[kept_after] : nullptr;
        for (std::size_t i = kept_before; i < kept_after; ++i)
            destroy(*children[i]);
        while (Node* child = holder->firstChild()) {
            detach(*child);
            insert_before(element, *child, before);
        }
        mark_changed(element);
    }
    destroy(*holder);
    unpin(source);
    return built;
}

bool Document::replace_differing_part(std::string_view html, const std::function<bool(std::string_view)>& reads_as)
{
    // 1. The page as written, and the part of it that differs from the text.
    WrittenContent content = write_content(*this);
    if (!content.places_known)
        return false;
    const std::string page = std::move(content.text);
    const text::DifferingMiddle middle = text::differing_middle(page, html);
    std::size_t from = middle.prefix;
    const std::size_t to = page.size() - middle.suffix;
    // A run put in or taken out may stand as well further forward, where the
    // text before it ends as the run does ("<TD></TD>" put in before "<TD>a"
    // is "</TD><TD>" put in after "<TD>"): the part reaches over every such place.
    const std::size_t put_in = html.size() - middle.prefix - middle.suffix;
    const bool only_put_in = from == to && put_in > 0;
    const bool only_taken_out = from < to && put_in == 0;
    for (std::size_t end = to; (only_put_in || only_taken_out) && from > 0; --from, --end) {
        const char run_end = only_put_in ? html[from - 1 + put_in] : page[end - 1];
        if (page[from - 1] != run_end)
            break;
    }
    // 2. Down from the page, the elements whose content holds that part, while
    // each is written as its tags around its content written alone. A part
    // between two children may stand at the end of the first, when no end tag
    // of its own ends it.
    struct Holder {
        Element* element;
        std::size_t base;  // where its content starts in the page
    };
    std::vector<Holder> holders;
    for (std::size_t base = 0;;) {
        const std::vector<std::size_t>& starts = content.starts;
        const std::size_t last = static_cast<std::size_t>(
            std::upper_bound(starts.begin(), starts.end(), from - base) - starts.begin()) - 1;
        std::optional<Holder> found;
        WrittenContent inner;
        for (std::size_t at : { last, last - 1 }) {
            if (at >= content.children.size() || !content.children[at]->is_element())
                continue;
            auto& child = static_cast<Element&>(*content.children[at]);
            if (child.kind() == Element::Kind::end_tag_marker || !child.takes_content())
                continue;
            const std::string_view start_tag = child.kind() == Element::Kind::tagged ? text_of(child.source()) : "";
            const std::string_view end_tag = text_of(child.end_tag());
            const std::string_view written = std::string_view(page).substr(base + starts[at], starts[at + 1] - starts[at]);
            if (written.size() < start_tag.size() + end_tag.size() || !written.starts_with(start_tag) ||
                !written.ends_with(end_tag))
                continue;
            const std::size_t content_start = base + starts[at] + start_tag.size();
            const std::size_t content_end = base + starts[at + 1] - end_tag.size();
            if (from < content_start || to > content_end)
                continue;
            inner = write_content(child);
            if (inner.places_known && inner.text == std::string_view(page).substr(content_start, content_end - content_start)) {
                found = Holder { &child, content_start };
                break;
            }
        }
        if (!found)
            break;
        holders.push_back(*found);
        base = found->base;
        content = std::move(inner);
    }
    // 3. From the innermost on, out to the body, an element's content becomes
    // the text's part there; where the page then does not read as the text,
    // the content goes back as it was and the element around it takes the part.
    const Element* page_body = body();
    for (std::size_t level = holders.size(); level-- > 0;) {
        Element& element = *holders[level].element;
        if (!page_body || !page_body->contains(&element))
            break;
        if (level + 1 < holders.size())
            content = write_content(element);
        const std::string before = content.text;
        const std::string_view part = html.substr(holders[level].base, content.text.size() + html.size() - page.size());
        try {
            replace_children(element, part, content);
        } catch (const Error&) {
            continue;  // nothing changed
        }
        if (reads_as(html))
            return true;
        replace_children(element, before, write_content(element));
        if (!reads_as(page))
            return false;
    }
    return false;
}

}  // namespace platform::dhtml
