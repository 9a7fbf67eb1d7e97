/*
 * Classifies document nodes for editing: which elements are blocks, paragraphs or list and table
 * structure, which text shows on the page, and which text is only a no-break space holding an
 * empty block open. enclosing_block and enclosing_paragraph walk up through parents.
 * has_visible_content recurses down through children, and is_placeholder uses it on each node
 * under a block. The UTF-8 and UTF-32 converters serve the character checks.
 */
#include "platform/dhtml/editing/BlockStructure.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::dhtml::editing {

namespace {

bool one_of(Tag tag, std::initializer_list<Tag> tags)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

const Element* as_element(const Node* node)
{
    return node && node->is_element() ? static_cast<const Element*>(node) : nullptr;
}

bool only_blanks(std::string_view data)
{
    return std::all_of(data.begin(), data.end(), [](char c) { return is_blank(static_cast<unsigned char>(c)); });
}

}  // namespace

bool is_blank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f';
}

// Only elements that take content can be blocks, so void elements never count. The extra tags add
// the page, table parts and some older block tags to is_block.
bool is_block_element(const Node& node)
{
    const Element* element = as_element(&node);
    if (!element || !element->takes_content())
        return false;
    Tag tag = element->tag();
    return is_block(tag)
        || one_of(tag, { Tag::html, Tag::body, Tag::td, Tag::th, Tag::tbody, Tag::thead, Tag::tfoot,
                           Tag::marquee, Tag::listing, Tag::xmp, Tag::dir, Tag::menu });
}

bool is_paragraph(const Element& element)
{
    Tag tag = element.tag();
    return is_heading(tag)
        || one_of(tag, { Tag::p, Tag::div, Tag::li, Tag::dt, Tag::dd, Tag::pre, Tag::address });
}

bool is_structure(const Element& element)
{
    return one_of(element.tag(),
        { Tag::ul, Tag::ol, Tag::dl, Tag::dir, Tag::menu, Tag::table, Tag::tbody, Tag::thead, Tag::tfoot, Tag::tr,
            Tag::hr });
}

Element* enclosing_block(Node& node)
{
    // The node itself is tested first, so a block passed in is its own enclosing block. The result
    // is null when no ancestor is a block.
    for (Node* n = &node; n; n = n->parentNode()) {
        if (is_block_element(*n))
            return static_cast<Element*>(n);
    }
    return nullptr;
}

Element* enclosing_paragraph(Node& node)
{
    // Only the nearest block is tried, e.g. text in a TD gives null even when its table stands
    // inside a DIV.
    Element* block = enclosing_block(node);
    return block && is_paragraph(*block) ? block : nullptr;
}

bool is_void_element(const Node& node)
{
    const Element* element = as_element(&node);
    return element && !element->takes_content();
}

bool is_invisible_blank(const Text& text)
{
    // Checked per byte against five ASCII blanks, so text holding a no-break space is never an
    // invisible blank.
    if (!only_blanks(text.raw()))
        return false;
    if (is_preformatted(text))
        return false;
    const Node* previous = text.previousSibling();
    const Node* next = text.nextSibling();
    // Blanks show only between two non-block siblings, e.g. the space in "a<b>x</b> <i>y</i>". At
    // either end of the parent, or beside a block, they are invisible.
    return !previous || !next || is_block_element(*previous) || is_block_element(*next);
}

bool is_visible_text(const Text& text)
{
    return is_editable(text) && !text.raw().empty() && !is_invisible_blank(text);
}

bool is_placeholder(const Text& text)
{
    // Only text that decodes to exactly one no-break space qualifies.
    if (to_u32(text.data()) != std::u32string(1, k_no_break_space))
        return false;
    Node* parent = text.parentNode();
    Element* block = parent ? enclosing_block(*parent) : nullptr;
    if (!block)
        return false;
    // Walks every node under the enclosing block in tree order. Any other visible leaf, such as
    // non-empty text or a void element, means the space is not alone, so it is no placeholder.
    for (Node* n = block->firstChild(); n; n = n->next_in_tree(block)) {
        if (n != &text && has_visible_content(*n) && !n->firstChild())
            return false;
    }
    return true;
}

bool has_visible_content(const Node& node)
{
    if (node.type() == NodeType::text)
        return is_visible_text(static_cast<const Text&>(node));
    // Void elements count without children. Other elements count only through a visible
    // descendant, so a childless non-void element gives false.
    if (is_void_element(node))
        return true;
    for (const Node* child = node.firstChild(); child; child = child->nextSibling()) {
        if (has_visible_content(*child))
            return true;
    }
    return false;
}

bool is_preformatted(const Node& node)
{
    // Starts at the node itself and climbs to the root, so any PRE, XMP, LISTING or PLAINTEXT
    // ancestor makes it preformatted.
    for (const Node* n = &node; n; n = n->parentNode()) {
        const Element* element = as_element(n);
        if (element && one_of(element->tag(), { Tag::pre, Tag::xmp, Tag::listing, Tag::plaintext }))
            return true;
    }
    return false;
}

std::u32string to_u32(std::string_view utf8)
{
    std::u32string out;
    std::size_t pos = 0;
    // decode_at moves pos past each character it reads, which is what ends the loop.
    while (pos < utf8.size())
        out.push_back(text::decode_at(utf8, pos));
    return out;
}

std::string to_utf8(std::u32string_view text)
{
    std::string out;
    for (char32_t c : text)
        text::append_utf8(out, c);
    return out;
}

}  // namespace platform::dhtml::editing
