/*
 * Decides where a browser parsing the whole page would build a tree other than the element's own
 * markup parsed in place. browser_rebuilds checks, in order: an element left open before a sibling
 * that does not end it, a formatting element left open or closing over an open descendant, table
 * parts and list boxes holding children they cannot hold, and a second html or body.
 * holds_rebuilt_markup asks this of every element under a root.
 */
#include "platform/dhtml/view/BrowserRebuilds.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace platform::dhtml::view {

namespace {

bool one_of(Tag tag, std::initializer_list<Tag> tags)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Goes by the written name, compared without ASCII case, not by Tag.
bool is_formatting(const Element& element)
{
    constexpr std::string_view names[] = { "a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small",
        "strike", "strong", "tt", "u" };
    return std::any_of(std::begin(names), std::end(names),
        [&](std::string_view name) { return text::equal_ignoring_ascii_case(element.name(), name); });
}

// Reads the node's markup as written in the source; an empty one counts as blank.
bool is_blank(const Node& node)
{
    std::string_view text = node.ownerDocument().text_of(node.source());
    return std::all_of(text.begin(), text.end(), is_html_space);
}

// Whether every child is one the element's kind holds where it stands.
bool children_fit(const Element& element, std::initializer_list<Tag> allowed, bool text_allowed)
{
    for (const Node* child = element.firstChild(); child; child = child->nextSibling()) {
        // Blank text is let through even where text is not, such as between the rows of a table.
        if (child->type() == NodeType::text && !text_allowed && !is_blank(*child))
            return false;
        // Children of other node types always fit.
        if (child->is_element() && !one_of(static_cast<const Element*>(child)->tag(), allowed))
            return false;
    }
    return true;
}

// Whether the start tag of next ends an element of this tag left open before
// it; otherwise a browser puts next inside that element.
bool ends(Tag open, const Node& next)
{
    if (!next.is_element())
        return false;
    Tag tag = static_cast<const Element&>(next).tag();
    switch (open) {
    case Tag::p:
        return closes_paragraph(tag);
    case Tag::li:
        return tag == Tag::li;
    case Tag::dd:
    case Tag::dt:
        return tag == Tag::dd || tag == Tag::dt;
    case Tag::option:
        return tag == Tag::option || tag == Tag::optgroup;
    case Tag::optgroup:
        return tag == Tag::optgroup;
    case Tag::td:
    case Tag::th:
        return one_of(tag, { Tag::td, Tag::th, Tag::tr, Tag::tbody, Tag::thead, Tag::tfoot });
    case Tag::tr:
        return one_of(tag, { Tag::tr, Tag::tbody, Tag::thead, Tag::tfoot });
    case Tag::tbody:
    case Tag::thead:
    case Tag::tfoot:
        return one_of(tag, { Tag::tbody, Tag::thead, Tag::tfoot });
    case Tag::a:
    case Tag::button:
        return tag == open;
    default:
        // Among the remaining tags, only a heading ends a heading: an open h1 is ended by a
        // following h2, while any other tag goes inside it.
        return is_heading(open) && is_heading(tag);
    }
}

}  // namespace

bool left_open(const Node& node)
{
    if (!node.is_element())
        return false;
    const auto& element = static_cast<const Element&>(node);
    // Only a tagged element can be left open: implied ones have no markup of their own, and void
    // elements never hold anything.
    return element.kind() == Element::Kind::tagged && element.end_tag().empty() && !is_void(element.tag());
}

bool browser_rebuilds(const Element& element)
{
    // Example: a li left open is followed by a p sibling. ends(li, p) is false, so the browser
    // would put the p inside the li.
    if (left_open(element) && element.nextSibling() && !ends(element.tag(), *element.nextSibling()))
        return true;
    if (is_formatting(element)) {
        if (left_open(element))
            return true;
        // Closed over an open element: the parser ended that one with it.
        for (const Node* last = element.lastChild(); last; last = last->lastChild())
            if (left_open(*last))
                return true;
        return false;
    }
    const Document& document = element.ownerDocument();
    switch (element.tag()) {
    case Tag::table:
    case Tag::tbody:
    case Tag::thead:
    case Tag::tfoot:
        return !children_fit(element, { Tag::caption, Tag::colgroup, Tag::col, Tag::tbody, Tag::thead, Tag::tfoot,
            Tag::tr, Tag::td, Tag::th, Tag::script, Tag::style, Tag::template_ }, false);
    case Tag::tr:
        return !children_fit(element, { Tag::td, Tag::th, Tag::script, Tag::style, Tag::template_ }, false);
    case Tag::select:
        return !children_fit(element, { Tag::option, Tag::optgroup, Tag::script, Tag::template_ }, true);
    case Tag::optgroup:
        return !children_fit(element, { Tag::option, Tag::script, Tag::template_ }, true);
    case Tag::option:
        return !children_fit(element, {}, true);
    case Tag::html:
        // An html or body that is not the document's own is a repeated tag.
        return &element != document.documentElement();
    case Tag::body:
        return &element != document.body();
    default:
        return false;
    }
}

bool holds_rebuilt_markup(const Node& root)
{
    // Walks in tree order, bounded by root, with root itself checked first.
    for (const Node* node = &root; node; node = node->next_in_tree(&root))
        if (node->is_element() && browser_rebuilds(static_cast<const Element&>(*node)))
            return true;
    return false;
}

}  // namespace platform::dhtml::view
