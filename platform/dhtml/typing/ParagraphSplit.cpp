#include "platform/dhtml/Document.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/editing/BlockJoin.h"
#include "platform/dhtml/editing/BlockStructure.h"
#include "platform/dhtml/editing/CaretPlace.h"
#include "platform/dhtml/typing/Typing.h"

namespace platform::dhtml::typing {

using editing::Position;
using editing::Selection;
using editing::caret_place;
using editing::delete_selection;
using editing::enclosing_block;
using editing::has_visible_content;
using editing::is_block_element;
using editing::is_paragraph;
using editing::is_void_element;

namespace {

constexpr std::string_view k_no_break_space_utf8 = "\u00A0";

// A new element of the same name and attributes, but no id (ids stay unique).
Element& copy_of(Element& element)
{
    editing::Attributes attributes = element.attributes();
    editing::drop_attribute(attributes, "id");
    return editing::new_element(element.ownerDocument(), element.tagName(), attributes);
}

// The line of inline content around a place in a block that is no paragraph
// (the body, a cell): it becomes a paragraph of its own.
Element& paragraph_around(Element& block, const Position& place)
{
    Node* child = place.node;
    if (child == &block) {
        child = editing::child_at(block, place.offset);
        if (!child || is_block_element(*child)) {
            Element& paragraph = editing::new_element(block.ownerDocument(), "P");
            editing::insert_node(block, paragraph, child);
            return paragraph;
        }
    }
    while (child->parentNode() != &block)
        child = child->parentNode();
    Node* first = child;
    while (first->previousSibling() && !is_block_element(*first->previousSibling()))
        first = first->previousSibling();
    Node* last = child;
    while (last->nextSibling() && !is_block_element(*last->nextSibling()))
        last = last->nextSibling();
    return editing::wrap(*first, *last, editing::paragraph_name(*first, *last));
}

// Gives an empty half something to show: a no-break space in its innermost
// last element.
void hold_open(Element& half)
{
    if (has_visible_content(half))
        return;
    Node* inner = &half;
    while (inner->lastChild() && inner->lastChild()->is_element() && !is_void_element(*inner->lastChild()))
        inner = inner->lastChild();
    editing::insert_node(*inner, editing::new_text(half.ownerDocument(), k_no_break_space_utf8), nullptr);
}

// Splits the paragraph at a place inside it: everything after the place goes
// into a copy of the paragraph (and of each element between) that follows it.
Element& split(Element& paragraph, const Position& place)
{
    auto [parent, before] = editing::insertion_point(place);
    Element* copy = nullptr;
    for (;;) {
        auto& element = static_cast<Element&>(*parent);
        copy = &copy_of(element);
        editing::insert_node(*element.parentNode(), *copy, element.nextSibling());
        while (before) {
            Node* next = before->nextSibling();
            editing::move_node(*before, *copy, nullptr);
            before = next;
        }
        if (&element == &paragraph)
            return *copy;
        before = copy;
        parent = element.parentNode();
    }
}

// Whether a block shows nothing but the no-break space that holds it open.
bool shows_nothing(const Node& node)
{
    if (node.type() == NodeType::text) {
        const auto& text = static_cast<const Text&>(node);
        return !editing::is_visible_text(text) || editing::is_placeholder(text);
    }
    if (is_void_element(node))
        return false;
    for (const Node* child = node.firstChild(); child; child = child->nextSibling()) {
        if (!shows_nothing(*child))
            return false;
    }
    return true;
}

// The list an item stands in, or null.
Element* list_of(const Element& item)
{
    Element* list = item.parentElement();
    bool listed = item.tag() == Tag::li && list && (list->tag() == Tag::ul || list->tag() == Tag::ol);
    return listed ? list : nullptr;
}

bool has_items(const Element& list)
{
    for (const Node* child = list.firstChild(); child; child = child->nextSibling()) {
        if (child->is_element())
            return true;
    }
    return false;
}

// An empty item leaves its list: a paragraph takes its place after the list
// (an item of the outer list, for a list inside an item), and the items that
// followed it go on in a list of their own after the paragraph (inside the
// new item). Gives the caret, at the start of the new block.
Position leave_list(Element& item, Element& list)
{
    Document& document = item.ownerDocument();
    Element* outer = list.parentElement();
    bool nested = outer && list_of(*outer);
    Node& before = nested ? *outer : static_cast<Node&>(list);
    Element& block = editing::new_element(document, nested ? "LI" : "P");
    editing::insert_node(*before.parentNode(), block, before.nextSibling());
    Node* rest = item.nextSibling();
    if (rest) {
        Element& rest_list = copy_of(list);
        if (nested)
            editing::insert_node(block, rest_list, nullptr);
        else
            editing::insert_node(*block.parentNode(), rest_list, block.nextSibling());
        while (rest) {
            Node* next = rest->nextSibling();
            editing::move_node(*rest, rest_list, nullptr);
            rest = next;
        }
    }
    editing::remove_node(item);
    if (!has_items(list))
        editing::remove_node(list);
    if (block.firstChild()) {
        // The new item's line, before the list it holds, starts as an empty text.
        Text& line = editing::new_text(document, "");
        editing::insert_node(block, line, block.firstChild());
        return Position { &line, 0 };
    }
    hold_open(block);
    return caret_place(Position { &block, 0 });
}

}  // namespace

void insert_paragraph(editing::Editor& editor)
{
    editor.change([&](Selection& selection) {
        Position place = caret_place(delete_selection(selection));
        Element* block = enclosing_block(*place.node);
        if (!block)
            return;
        if (Element* list = list_of(*block); list && shows_nothing(*block)) {
            selection = Selection::caret(leave_list(*block, *list));
            return;
        }
        if (!is_paragraph(*block)) {
            block = &paragraph_around(*block, place);
            place = caret_place(place.node == block->parentNode() ? Position { block, 0 } : place);
        }
        Element& after = split(*block, place);
        if (is_heading(after.tag()) && !has_visible_content(after))
            editing::replace_element(after, "P", {});
        hold_open(*block);
        Element& next = *static_cast<Element*>(block->nextSibling());
        hold_open(next);
        selection = Selection::caret(caret_place(Position { &next, 0 }));
    });
}

}  // namespace platform::dhtml::typing
