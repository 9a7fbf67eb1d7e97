#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <initializer_list>

namespace platform::dhtml::editing::actions {

namespace {

bool is_one_of(Tag tag, std::initializer_list<Tag> tags)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Blocks that hold a paragraph's text.
bool is_paragraph(Tag tag)
{
    return is_one_of(tag, { Tag::p, Tag::div, Tag::h1, Tag::h2, Tag::h3, Tag::h4, Tag::h5, Tag::h6, Tag::pre,
                              Tag::address, Tag::center, Tag::li, Tag::dd, Tag::dt });
}

// Blocks whose loose text becomes a paragraph of its own when a paragraph
// command needs one.
bool is_container(Tag tag)
{
    return is_one_of(tag, { Tag::body, Tag::td, Tag::th, Tag::blockquote, Tag::form, Tag::caption });
}

bool is_inline(const Node& node)
{
    if (!node.is_element())
        return true;
    const auto& element = static_cast<const Element&>(node);
    return !is_block(element.tag()) && !is_paragraph(element.tag()) && !is_container(element.tag()) &&
           element.tag() != Tag::table;
}

// The paragraph a paragraph command works on for a node: the one it stands in,
// or, for loose text in a container, a new one made around it. Null where there
// is no paragraph to make (inside a table's rows, a list).
Element* paragraph_for(Node& node)
{
    Node* child = &node;
    for (Node* n = &node; n && n->type() != NodeType::document; child = n, n = n->parentNode()) {
        if (!n->is_element())
            continue;
        auto* element = static_cast<Element*>(n);
        if (element->kind() != Element::Kind::tagged && element->tag() != Tag::body)
            continue;
        if (is_paragraph(element->tag()) && element->kind() == Element::Kind::tagged)
            return element;
        if (!is_container(element->tag()))
            continue;
        if (child == n || !is_inline(*child))
            return nullptr;
        Node* first = child;
        while (first->previousSibling() && is_inline(*first->previousSibling()))
            first = first->previousSibling();
        Node* last = child;
        while (last->nextSibling() && is_inline(*last->nextSibling()))
            last = last->nextSibling();
        return &wrap(*first, *last, paragraph_name(*first, *last));
    }
    return nullptr;
}

Node& start_node(const Position& position)
{
    if (position.node->type() != NodeType::text)
        if (Node* child = child_at(*position.node, position.offset))
            return *child;
    return *position.node;
}

// The paragraphs the selection touches, in order.
std::vector<Element*> selected_paragraphs(CommandContext& context)
{
    std::vector<Node*> nodes;
    for (const TextSegment& segment : formatting_segments(context.selection))
        nodes.push_back(segment.text);
    if (nodes.empty() && context.selection.start().node)
        nodes.push_back(&start_node(context.selection.start()));
    std::vector<Element*> paragraphs;
    for (Node* node : nodes) {
        Element* paragraph = paragraph_for(*node);
        if (paragraph && std::find(paragraphs.begin(), paragraphs.end(), paragraph) == paragraphs.end())
            paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

// A selection at the start of a paragraph the command made, for a selection
// that the paragraph commands (which only move texts) do not keep.
Selection at_start(Element& paragraph)
{
    return Selection::caret(Position { &paragraph, 0 });
}

void justify(CommandContext& context, std::string_view align)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    if (paragraphs.empty())
        refuse("The selection has no paragraph to align.");
    keep_texts_selected(context.selection, [&] {
        Element* first = nullptr;
        for (Element* paragraph : paragraphs) {
            Attributes attributes = paragraph->attributes();
            put_attribute(attributes, "align", align);
            Element& aligned = replace_attributes(*paragraph, attributes);
            if (!first)
                first = &aligned;
        }
        return at_start(*first);
    });
}

// The groups of paragraphs that share a place, in order.
std::vector<std::vector<Element*>> grouped(const std::vector<Element*>& paragraphs, Node* (*place)(Element&))
{
    std::vector<std::vector<Element*>> groups;
    for (Element* paragraph : paragraphs) {
        auto group = std::find_if(groups.begin(), groups.end(),
            [&](const auto& g) { return place(*g.front()) == place(*paragraph); });
        if (group == groups.end())
            groups.push_back({ paragraph });
        else
            group->push_back(paragraph);
    }
    return groups;
}

Node* parent_of(Element& paragraph)
{
    return paragraph.parentNode();
}

Element* list_of(const Element& paragraph)
{
    Element* parent = paragraph.parentElement();
    if (paragraph.tag() == Tag::li && parent && (parent->tag() == Tag::ol || parent->tag() == Tag::ul))
        return parent;
    return nullptr;
}

// Where a paragraph or an item of a list stands: the parent of its list, or its own.
Node* place_of(Element& paragraph)
{
    Element* list = list_of(paragraph);
    return list ? list->parentNode() : paragraph.parentNode();
}

bool has_items(const Element& list)
{
    for (Node* child = list.firstChild(); child; child = child->nextSibling())
        if (child->is_element())
            return true;
    return false;
}

// The list goes: each of its items becomes a paragraph; gives the first (or the
// list's place, when it had none).
Selection unlist(Element& list)
{
    std::vector<Element*> items;
    for (Node* child = list.firstChild(); child; child = child->nextSibling())
        if (child->is_element() && static_cast<Element*>(child)->tag() == Tag::li)
            items.push_back(static_cast<Element*>(child));
    Element* first = nullptr;
    for (Element* item : items) {
        std::string_view name = item->firstChild() ? paragraph_name(*item->firstChild(), *item->lastChild()) : "P";
        Element& paragraph = replace_element(*item, name, item->attributes());
        if (!first)
            first = &paragraph;
    }
    Position where { list.parentNode(), index_in_parent(list) };
    unwrap(list);
    return first ? at_start(*first) : Selection::caret(where);
}

// Where paragraphs and items share a place (their parent, the parent of their
// list), they become the items of one list: the list of the first item, else a
// new one before the first paragraph; the items of other lists move into it, and
// a list left without items goes. Gives the first item.
Element& one_list(CommandContext& context, const std::vector<Element*>& units, std::string_view name)
{
    Element* target = nullptr;
    Element* first = nullptr;
    for (Element* unit : units) {
        Element* list = list_of(*unit);
        if (!target && list) {
            target = list;
        } else if (!target) {
            target = &new_element(context.document, name);
            insert_node(*unit->parentNode(), *target, unit);
        }
        Element* item = unit;
        if (list && list != target) {
            move_node(*unit, *target, nullptr);
            if (!has_items(*list))
                remove_node(*list);
        } else if (!list) {
            item = &new_element(context.document, "LI");
            insert_node(*target, *item, nullptr);
            while (Node* child = unit->firstChild())
                move_node(*child, *item, nullptr);
            remove_node(*unit);
        }
        first = first ? first : item;
    }
    return *first;
}

void make_list(CommandContext& context, Tag tag, std::string_view name)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    if (paragraphs.empty())
        refuse("The selection has no paragraph to list.");
    Element* list = list_of(*paragraphs.front());
    bool in_one_list = list && std::all_of(paragraphs.begin(), paragraphs.end(), [&](Element* p) { return list_of(*p) == list; });
    keep_texts_selected(context.selection, [&] {
        // 1. The command's own list again: it goes.
        if (in_one_list && list->tag() == tag)
            return unlist(*list);
        // 2. The other kind of list: it changes kind.
        if (in_one_list)
            return at_start(replace_element(*list, name, list->attributes()));
        // 3. Paragraphs and items: one list where they share a place.
        Element* first = nullptr;
        for (const std::vector<Element*>& group : grouped(paragraphs, place_of)) {
            Element& item = one_list(context, group, name);
            first = first ? first : &item;
        }
        return at_start(*first);
    });
}

}  // namespace

void justify_left(CommandContext& context) { justify(context, "left"); }
void justify_center(CommandContext& context) { justify(context, "center"); }
void justify_right(CommandContext& context) { justify(context, "right"); }

void indent(CommandContext& context)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    if (paragraphs.empty())
        refuse("The selection has no paragraph to indent.");
    keep_texts_selected(context.selection, [&] {
        for (const std::vector<Element*>& group : grouped(paragraphs, parent_of)) {
            auto [first, last] = std::minmax_element(group.begin(), group.end(),
                [](Element* a, Element* b) { return index_in_parent(*a) < index_in_parent(*b); });
            wrap(**first, **last, "BLOCKQUOTE", { { "dir", "ltr" }, { "style", "MARGIN-RIGHT: 0px" } });
        }
        return at_start(*paragraphs.front());
    });
}

void outdent(CommandContext& context)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    std::vector<Element*> quotes;
    for (Element* paragraph : paragraphs) {
        for (Element* e = paragraph->parentElement(); e && e->tag() != Tag::body; e = e->parentElement()) {
            if (e->tag() != Tag::blockquote || e->kind() != Element::Kind::tagged)
                continue;
            if (std::find(quotes.begin(), quotes.end(), e) == quotes.end())
                quotes.push_back(e);
            break;
        }
    }
    if (quotes.empty())
        refuse("The selection is not indented.");
    keep_texts_selected(context.selection, [&] {
        for (Element* quote : quotes)
            unwrap(*quote);
        return at_start(*paragraphs.front());
    });
}

void order_list(CommandContext& context) { make_list(context, Tag::ol, "OL"); }
void unorder_list(CommandContext& context) { make_list(context, Tag::ul, "UL"); }

}  // namespace platform::dhtml::editing::actions
