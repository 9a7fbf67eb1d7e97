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

// The paragraph a node stands in; loose text in a container is put into a new
// P first. Null where there is no paragraph to make (inside a table's rows, a list).
Element* paragraph_of(Node& node)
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
        Element* paragraph = paragraph_of(*node);
        if (paragraph && std::find(paragraphs.begin(), paragraphs.end(), paragraph) == paragraphs.end())
            paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

// Text ends survive the paragraph commands, which only move texts; an end in
// an element is set to the start of the first paragraph.
void keep_selection(CommandContext& context, Element* first)
{
    const Selection& selection = context.selection;
    if (selection.anchor().node->type() == NodeType::text && selection.focus().node->type() == NodeType::text)
        return;
    context.selection = Selection::caret(Position { first, 0 });
}

void justify(CommandContext& context, std::string_view align)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    if (paragraphs.empty())
        refuse("The selection has no paragraph to align.");
    Element* first = nullptr;
    for (Element* paragraph : paragraphs) {
        Attributes attributes = paragraph->attributes();
        put_attribute(attributes, "align", align);
        Element& aligned = replace_attributes(*paragraph, attributes);
        if (!first)
            first = &aligned;
    }
    keep_selection(context, first);
}

bool justified(CommandContext& context, std::string_view align)
{
    const Position& start = context.selection.start();
    if (!start.node)
        return false;
    Node& node = start_node(start);
    for (Element* e = node.is_element() ? static_cast<Element*>(&node) : node.parentElement(); e; e = e->parentElement())
        if (is_paragraph(e->tag()))
            return text::equal_ignoring_ascii_case(e->attribute("align").value_or(""), align);
    return false;
}

// The groups of paragraphs that share a parent, in order.
std::vector<std::vector<Element*>> by_parent(const std::vector<Element*>& paragraphs)
{
    std::vector<std::vector<Element*>> groups;
    for (Element* paragraph : paragraphs) {
        auto group = std::find_if(groups.begin(), groups.end(),
            [&](const auto& g) { return g.front()->parentNode() == paragraph->parentNode(); });
        if (group == groups.end())
            groups.push_back({ paragraph });
        else
            group->push_back(paragraph);
    }
    return groups;
}

Element* list_of(const Element& paragraph)
{
    Element* parent = paragraph.parentElement();
    if (paragraph.tag() == Tag::li && parent && (parent->tag() == Tag::ol || parent->tag() == Tag::ul))
        return parent;
    return nullptr;
}

void make_list(CommandContext& context, Tag tag, std::string_view name)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    if (paragraphs.empty())
        refuse("The selection has no paragraph to list.");
    Element* list = list_of(*paragraphs.front());
    bool one_list = list && std::all_of(paragraphs.begin(), paragraphs.end(), [&](Element* p) { return list_of(*p) == list; });
    if (one_list && list->tag() == tag) {
        // The list goes: each of its items becomes a paragraph.
        std::vector<Element*> items;
        for (Node* child = list->firstChild(); child; child = child->nextSibling())
            if (child->is_element() && static_cast<Element*>(child)->tag() == Tag::li)
                items.push_back(static_cast<Element*>(child));
        Element* first = nullptr;
        for (Element* item : items) {
            std::string_view name = item->firstChild() ? paragraph_name(*item->firstChild(), *item->lastChild()) : "P";
            Element& paragraph = replace_element(*item, name, item->attributes());
            if (!first)
                first = &paragraph;
        }
        Position where { list->parentNode(), index_in_parent(*list) };
        unwrap(*list);
        if (first)
            keep_selection(context, first);
        else
            context.selection = Selection::caret(where);
        return;
    }
    if (one_list) {
        Element& renamed = replace_element(*list, name, list->attributes());
        keep_selection(context, &renamed);
        return;
    }
    Element* first = nullptr;
    for (const std::vector<Element*>& group : by_parent(paragraphs)) {
        Element& new_list = new_element(context.document, name);
        insert_node(*group.front()->parentNode(), new_list, group.front());
        for (Element* paragraph : group) {
            Element& item = new_element(context.document, "LI");
            insert_node(new_list, item, nullptr);
            while (Node* child = paragraph->firstChild())
                move_node(*child, item, nullptr);
            remove_node(*paragraph);
            if (!first)
                first = &item;
        }
    }
    keep_selection(context, first);
}

bool in_list(CommandContext& context, Tag tag)
{
    const Position& start = context.selection.start();
    if (!start.node)
        return false;
    Node& node = start_node(start);
    for (Element* e = node.is_element() ? static_cast<Element*>(&node) : node.parentElement(); e; e = e->parentElement())
        if (e->tag() == Tag::ol || e->tag() == Tag::ul)
            return e->tag() == tag;
    return false;
}

}  // namespace

void justify_left(CommandContext& context) { justify(context, "left"); }
void justify_center(CommandContext& context) { justify(context, "center"); }
void justify_right(CommandContext& context) { justify(context, "right"); }
bool is_justified_center(CommandContext& context) { return justified(context, "center"); }
bool is_justified_right(CommandContext& context) { return justified(context, "right"); }

void indent(CommandContext& context)
{
    std::vector<Element*> paragraphs = selected_paragraphs(context);
    if (paragraphs.empty())
        refuse("The selection has no paragraph to indent.");
    for (const std::vector<Element*>& group : by_parent(paragraphs)) {
        auto [first, last] = std::minmax_element(group.begin(), group.end(),
            [](Element* a, Element* b) { return index_in_parent(*a) < index_in_parent(*b); });
        wrap(**first, **last, "BLOCKQUOTE", { { "dir", "ltr" }, { "style", "MARGIN-RIGHT: 0px" } });
    }
    keep_selection(context, paragraphs.front());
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
    for (Element* quote : quotes)
        unwrap(*quote);
    keep_selection(context, paragraphs.front());
}

void order_list(CommandContext& context) { make_list(context, Tag::ol, "OL"); }
void unorder_list(CommandContext& context) { make_list(context, Tag::ul, "UL"); }
bool is_ordered_list(CommandContext& context) { return in_list(context, Tag::ol); }
bool is_unordered_list(CommandContext& context) { return in_list(context, Tag::ul); }

}  // namespace platform::dhtml::editing::actions
