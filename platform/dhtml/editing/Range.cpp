/*
 * Works out what a selection covers and changes that content: it lists the texts covered, gives
 * the content as HTML or as plain text, deletes it, and puts parsed HTML at a position. Nodes are
 * judged against the selection's start and end through compare: a node is fully inside when the
 * positions just before and just after it both lie within the selection, and it intersects when
 * its span overlaps the selection. for_each_node walks in tree order from the first node at the
 * start up to the end, and it drives the segment listing, the text output and the deletion.
 * selected_element and select_node convert between a selection and the one element it stands for.
 */
#include "platform/dhtml/editing/Range.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/Serializer.h"
#include "platform/dhtml/TreeBuilder.h"
#include "platform/dhtml/editing/BlockStructure.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/error/Error.h"
#include "platform/text/Utf8.h"

namespace platform::dhtml::editing {

namespace {

// Needs a parent; the position counts children of the parent, so the third child gives offset 2
// here and 3 in after_node.
Position before_node(const Node& node)
{
    return Position { node.parentNode(), index_in_parent(node) };
}

Position after_node(const Node& node)
{
    return Position { node.parentNode(), index_in_parent(node) + 1 };
}

// A node without a parent, such as the document, is never fully inside.
bool fully_inside(const Node& node, const Position& start, const Position& end)
{
    return node.parentNode() && compare(before_node(node), start) >= 0 && compare(after_node(node), end) <= 0;
}

// A node without a parent counts as touching every selection. The tests are strict, so a node that
// ends exactly at the start, or begins exactly at the end, does not intersect.
bool intersects(const Node& node, const Position& start, const Position& end)
{
    if (!node.parentNode())
        return true;
    return compare(after_node(node), start) > 0 && compare(before_node(node), end) < 0;
}

// The first node at or after a position in tree order.
Node* first_node_at(const Position& position)
{
    // A text is its own first node, whatever the offset.
    if (position.node->type() == NodeType::text)
        return position.node;
    if (Node* child = child_at(*position.node, position.offset))
        return child;
    // When no child stands at the offset, the walk goes on with the next node after this one and
    // outside it.
    return position.node->next_skipping_children(&position.node->ownerDocument());
}

// Calls visit(node) for each node from the selection's start up to its end in
// tree order; visit gives false to skip the node's children.
template<class Visit>
void for_each_node(const Position& start, const Position& end, Visit visit)
{
    const Document& document = start.node->ownerDocument();
    Node* node = first_node_at(start);
    // The walk goes on while a node starts before the end, or is the end's node. With an end of
    // {p, 2}, children 0 and 1 of p are visited but child 2 is not, and p itself is visited
    // because the position before it comes first.
    while (node && (node == end.node || compare(before_node(*node), end) < 0)) {
        bool descend = visit(*node);
        // A text holding the end is the last node visited.
        if (node == end.node && node->type() == NodeType::text)
            break;
        node = descend ? node->next_in_tree(&document) : node->next_skipping_children(&document);
    }
}

// An empty string counts as blank; the characters are the HTML blanks: space, tab, CR, LF and form
// feed.
bool is_blank(std::string_view s)
{
    return s.find_first_not_of(" \t\r\n\f") == std::string_view::npos;
}

// Besides ASCII letters, digits and underscore, every code point from 0xC0 up counts, except 0xD7
// and 0xF7.
bool is_word_character(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

// Climbs from a itself until a node contains b; null when no ancestor of a does, as with nodes of
// different trees.
const Node* common_ancestor(const Node& a, const Node& b)
{
    for (const Node* n = &a; n; n = n->parentNode())
        if (n->contains(&b))
            return n;
    return nullptr;
}

// Recursive. A fully covered node is serialized whole, and a partly covered text gives
// source_slice of its covered characters. A partly covered element writes its start tag from the
// document source only when it is tagged, then its intersecting children, then its end-tag text.
// Partly covered nodes of other kinds write nothing.
void write_selected(std::string& out, const Node& node, const Position& start, const Position& end)
{
    if (fully_inside(node, start, end)) {
        Serializer(out).write_node(node);
        return;
    }
    if (node.type() == NodeType::text) {
        const auto& text = static_cast<const Text&>(node);
        // The start offset only applies in the start's own text. For a selection from {t1, 3} to
        // {t2, 2}, t1 gives 3 to its length and t2 gives 0 to 2.
        std::uint32_t from = &node == start.node ? start.offset : 0;
        std::uint32_t to = &node == end.node ? end.offset : node_length(node);
        out += source_slice(text, from, to);
        return;
    }
    if (!node.is_element())
        return;
    const auto& element = static_cast<const Element&>(node);
    const Document& document = node.ownerDocument();
    if (element.kind() == Element::Kind::tagged)
        out += document.text_of(element.source());
    for (const Node* child = node.firstChild(); child; child = child->nextSibling())
        if (intersects(*child, start, end))
            write_selected(out, *child, start, end);
    out += document.text_of(element.end_tag());
}

}  // namespace

std::vector<TextSegment> selected_segments(const Selection& selection)
{
    std::vector<TextSegment> segments;
    Position start = selection.start();
    Position end = selection.end();
    if (!start.node || selection.collapsed())
        return segments;
    for_each_node(start, end, [&](Node& node) {
        if (node.type() != NodeType::text)
            return true;
        auto& text = static_cast<Text&>(node);
        std::uint32_t from = &node == start.node ? start.offset : 0;
        std::uint32_t to = &node == end.node ? end.offset : node_length(node);
        // Empty ranges and texts that are not editable are dropped; for example, a start at the
        // very end of a text gives from equal to to.
        if (from < to && is_editable(text))
            segments.push_back(TextSegment { &text, from, to });
        return true;
    });
    return segments;
}

std::vector<TextSegment> formatting_segments(const Selection& selection)
{
    std::vector<TextSegment> segments = selected_segments(selection);
    // A lone segment inside one text is kept even when it is blank, so selected spaces can still
    // be formatted.
    if (segments.size() == 1 && selection.start().node == selection.end().node)
        return segments;
    std::erase_if(segments, [](const TextSegment& s) { return is_blank(text_slice(*s.text, s.from, s.to)); });
    return segments;
}

Selection word_or_selection(const Selection& selection)
{
    const Position& caret = selection.focus();
    if (!selection.collapsed() || !caret.node || caret.node->type() != NodeType::text)
        return selection;
    std::u32string chars;
    std::string data = static_cast<Text*>(caret.node)->data();
    // Offsets count characters, so the UTF-8 data is decoded into code points before it is
    // indexed.
    for (std::size_t i = 0; i < data.size();)
        chars.push_back(text::decode_at(data, i));
    std::uint32_t from = caret.offset;
    std::uint32_t to = caret.offset;
    while (from > 0 && is_word_character(chars[from - 1]))
        --from;
    while (to < chars.size() && is_word_character(chars[to]))
        ++to;
    // The caret must stand strictly inside a word. In "foo bar", a caret at 5 selects 4 to 7
    // ("bar"), but a caret at 4 (the start of "bar") leaves the selection unchanged.
    if (from == caret.offset || to == caret.offset)
        return selection;
    return Selection(Position { caret.node, from }, Position { caret.node, to });
}

std::string selected_html(const Selection& selection)
{
    std::string out;
    Position start = selection.start();
    Position end = selection.end();
    if (!start.node || selection.collapsed())
        return out;
    const Node* ancestor = common_ancestor(*start.node, *end.node);
    // When both ends are in one text, only that text's slice is written. Otherwise only the common
    // ancestor's intersecting children are written, so the ancestor's own tags are left out.
    if (ancestor == start.node && start.node == end.node && ancestor->type() == NodeType::text) {
        write_selected(out, *ancestor, start, end);
        return out;
    }
    for (const Node* child = ancestor->firstChild(); child; child = child->nextSibling())
        if (intersects(*child, start, end))
            write_selected(out, *child, start, end);
    return out;
}

constexpr std::string_view k_source_blanks = " \t\r\n\f";

std::string selected_text(const Selection& selection)
{
    std::string out;
    Position start = selection.start();
    Position end = selection.end();
    if (!start.node || selection.collapsed())
        return out;
    // A line end between the texts of two blocks (paragraphs, items, cells).
    Element* last_block = nullptr;
    for_each_node(start, end, [&](Node& node) {
        if (node.type() == NodeType::text) {
            auto& text = static_cast<Text&>(node);
            std::uint32_t from = &node == start.node ? start.offset : 0;
            std::uint32_t to = &node == end.node ? end.offset : node_length(node);
            // Besides empty and non-editable ranges, texts that is_invisible_blank accepts give
            // nothing.
            if (from >= to || !is_editable(text) || is_invisible_blank(text))
                return true;
            std::string slice = text_slice(text, from, to);
            Element* block = enclosing_block(text);
            if (last_block && block != last_block) {
                // The blanks at a block's edges show nothing.
                if (!out.ends_with("\r\n")) {
                    // When the output so far is all blanks, find_last_not_of gives npos, and npos
                    // + 1 wraps to 0, so everything is erased.
                    out.erase(out.find_last_not_of(k_source_blanks) + 1);
                    out += "\r\n";
                }
                // An all-blank slice is cleared the same way, since erase(0, npos) removes all of
                // it. For example, "a  " in one paragraph followed by "  b" in the next gives
                // "a\r\nb".
                slice.erase(0, slice.find_first_not_of(k_source_blanks));
            }
            last_block = block;
            out += slice;
        } else if (node.is_element() && static_cast<Element&>(node).tag() == Tag::br) {
            // Each BR gives a line end, whether or not the texts around it are editable.
            out += "\r\n";
        }
        return true;
    });
    return out;
}

Position delete_contents(const Selection& selection)
{
    Position start = selection.start();
    Position end = selection.end();
    if (selection.collapsed())
        return start;
    // Within one text, the text is rewritten as the part before the start joined to the part after
    // the end.
    if (start.node == end.node && start.node->type() == NodeType::text) {
        auto& text = static_cast<Text&>(*start.node);
        set_text(text, text_slice(text, 0, start.offset) + text_slice(text, end.offset, node_length(text)));
        return start;
    }
    std::vector<Node*> removed;
    // Only the topmost fully covered nodes are collected, because false keeps the walk out of
    // their children. Removal waits until the walk ends, since the walk moves on from each visited
    // node.
    for_each_node(start, end, [&](Node& node) {
        if (fully_inside(node, start, end)) {
            removed.push_back(&node);
            return false;
        }
        return true;
    });
    if (end.node->type() == NodeType::text) {
        auto& text = static_cast<Text&>(*end.node);
        set_text(text, text_slice(text, end.offset, node_length(text)));
    }
    if (start.node->type() == NodeType::text) {
        auto& text = static_cast<Text&>(*start.node);
        set_text(text, text_slice(text, 0, start.offset));
    }
    for (Node* node : removed)
        remove_node(*node);
    // The start's node is never fully inside, because the position just before it comes before the
    // start, so the caret returned stays in the tree.
    return start;
}

std::pair<Node*, Node*> insertion_point(const Position& position)
{
    Node* parent = position.node;
    Node* before = nullptr;
    if (parent->type() == NodeType::text) {
        auto& text = static_cast<Text&>(*parent);
        if (!is_editable(text))
            throw Error(error_number::invalid_call, "DHTMLEdit", "Content cannot be put here.");
        parent = text.parentNode();
        // An offset of 0 puts content before the text, and an offset at or past its end puts it
        // before the next sibling, which is null when appending. Any other offset uses isolate to
        // make the characters from the offset onward a node of their own, and the content goes
        // before that node.
        if (position.offset == 0)
            before = &text;
        else if (position.offset >= node_length(text))
            before = text.nextSibling();
        else
            before = &isolate(text, position.offset, node_length(text));
    } else {
        before = child_at(*parent, position.offset);
    }
    // Content goes into elements that hold content: not into void elements, end
    // tags that closed nothing or other leaves.
    if (!parent->is_element() || !static_cast<Element*>(parent)->takes_content())
        throw Error(error_number::invalid_call, "DHTMLEdit", "Content cannot be put here.");
    return { parent, before };
}

Selection insert_html(const Position& position, std::string_view html)
{
    Document& document = position.node->ownerDocument();
    auto [parent, before] = insertion_point(position);
    // The HTML is parsed in the context of the parent into a holder element, whose children are
    // then moved in.
    Element& holder = document.parse_content(static_cast<Element&>(*parent), html);
    // Blocks that would end a paragraph around the place go after it; headings
    // go after a heading around it too, list items after a list item, and
    // definition terms and descriptions after one of those.
    if (holder.firstChild() && !fits_in_paragraph(*holder.firstChild(), *holder.lastChild())) {
        bool headings = false;
        bool items = false;
        bool definitions = false;
        for (Node* node = holder.firstChild(); node; node = node->nextSibling()) {
            Tag tag = node->is_element() ? static_cast<Element*>(node)->tag() : Tag::unknown;
            headings = headings || is_heading(tag);
            items = items || tag == Tag::li;
            definitions = definitions || tag == Tag::dd || tag == Tag::dt;
        }
        // Each ended ancestor moves the place after it, into its parent. With an h2 put inside a p
        // inside an h1, the p ends first and then the h1. The climb stops at a button or a scope
        // boundary.
        for (Node* around = parent; around && around->is_element(); around = around->parentNode()) {
            Tag tag = static_cast<Element*>(around)->tag();
            if (tag == Tag::button || TreeBuilder::is_scope_boundary(tag))
                break;
            bool ended = tag == Tag::p || (headings && is_heading(tag)) || (items && tag == Tag::li)
                || (definitions && (tag == Tag::dd || tag == Tag::dt));
            if (ended) {
                before = around->nextSibling();
                parent = around->parentNode();
            }
            // An item ends only the items of its own list.
            items = items && tag != Tag::ul && tag != Tag::ol;
            definitions = definitions && tag != Tag::dl;
        }
    }
    // The first index is taken before the moves; when appending, it is the child count, since
    // node_length of an element counts its children. For example, with before as child 1 and two
    // nodes put in, the selection spans 1 to 3.
    std::uint32_t first = before ? index_in_parent(*before) : node_length(*parent);
    while (Node* child = holder.firstChild())
        move_node(*child, *parent, before);
    // The holder is destroyed only after the loop has emptied it.
    document.destroy(holder);
    std::uint32_t end = before ? index_in_parent(*before) : node_length(*parent);
    return Selection(Position { parent, first }, Position { parent, end });
}

Element* selected_element(const Selection& selection)
{
    Position start = selection.start();
    Position end = selection.end();
    if (!start.node)
        return nullptr;
    // One element is held exactly when both ends are in the same non-text node and their offsets
    // differ by one, with an element at the start offset.
    if (start.node == end.node && start.node->type() != NodeType::text && end.offset == start.offset + 1) {
        Node* child = child_at(*start.node, start.offset);
        if (child && child->is_element())
            return static_cast<Element*>(child);
    }
    // Otherwise the climb starts at the start's element, or at the text's parent element. Elements
    // that are not tagged are passed over, and html, head or body ends the search with null.
    Node* node = start.node->is_element() ? start.node : start.node->parentElement();
    for (; node && node->is_element(); node = node->parentNode()) {
        auto* element = static_cast<Element*>(node);
        Tag tag = element->tag();
        if (tag == Tag::html || tag == Tag::head || tag == Tag::body)
            return nullptr;
        if (element->kind() == Element::Kind::tagged)
            return element;
    }
    return nullptr;
}

// The node must have a parent; for the third child of a parent, the selection spans {parent, 2} to
// {parent, 3}.
Selection select_node(const Node& node)
{
    return Selection(before_node(node), after_node(node));
}

}  // namespace platform::dhtml::editing
