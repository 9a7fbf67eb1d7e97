#include "platform/dhtml/editing/CharacterDeletion.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/editing/BlockJoin.h"
#include "platform/dhtml/editing/BlockStructure.h"
#include "platform/dhtml/editing/CaretPlace.h"
#include "platform/dhtml/editing/TreeEdits.h"

namespace platform::dhtml::editing {

namespace {

// The sibling before (after) a node that the page shows.
Node* visible_sibling(Node& node, Direction direction)
{
    Node* sibling = direction == Direction::backward ? node.previousSibling() : node.nextSibling();
    while (sibling && !sibling->is_element() && !has_visible_content(*sibling))
        sibling = direction == Direction::backward ? sibling->previousSibling() : sibling->nextSibling();
    return sibling;
}

// The paragraph a list, or a paragraph itself, ends (starts) with.
Element* paragraph_at_edge(Node& node, Direction direction)
{
    if (!node.is_element())
        return nullptr;
    auto& element = static_cast<Element&>(node);
    if (is_paragraph(element))
        return &element;
    Tag tag = element.tag();
    if (tag != Tag::ul && tag != Tag::ol && tag != Tag::dl)
        return nullptr;
    Node* item = direction == Direction::backward ? element.lastChild() : element.firstChild();
    while (item && !item->is_element())
        item = direction == Direction::backward ? item->previousSibling() : item->nextSibling();
    return item ? paragraph_at_edge(*item, direction) : nullptr;
}

// At the edge of the caret's block: the block joins its neighbour (Backspace:
// the one before; Delete: the one after). A rule next to it goes instead.
Position cross_block_edge(const Position& caret, Direction direction)
{
    Node* from = caret.node;
    Element* block = enclosing_block(*from);
    if (!block || !is_paragraph(*block))
        return caret;
    Node* neighbour = visible_sibling(*block, direction);
    if (!neighbour)
        return caret;
    if (neighbour->is_element() && static_cast<Element*>(neighbour)->tag() == Tag::hr) {
        remove_node(*neighbour);
        return caret;
    }
    Element* other = paragraph_at_edge(*neighbour, direction);
    if (!other)
        return caret;
    Element& earlier = direction == Direction::backward ? *other : *block;
    Element& later = direction == Direction::backward ? *block : *other;
    if (!can_join(earlier, later))
        return caret;
    return join(earlier, later);
}

// Removes one character of a text, or the text when it is the last one; gives the caret.
Position remove_character(Text& text, std::uint32_t index, const Position& caret, Direction direction)
{
    std::u32string data = to_u32(text.data());
    data.erase(index, 1);
    set_text(text, to_utf8(data));
    if (direction == Direction::backward || caret.node == &text)
        return Position { &text, index };
    return caret;
}

}  // namespace

Position delete_character(Position caret, Direction direction)
{
    for (;;) {
        StablePosition stable(caret);
        Node* leaf = direction == Direction::backward ? leaf_before(caret) : leaf_after(caret);
        if (!leaf || is_block_element(*leaf))
            return cross_block_edge(caret, direction);
        if (is_text(leaf)) {
            auto& text = static_cast<Text&>(*leaf);
            std::uint32_t length = node_length(text);
            if (length > 0) {
                std::uint32_t index = direction == Direction::backward
                    ? (leaf == caret.node ? caret.offset - 1 : length - 1)
                    : (leaf == caret.node ? caret.offset : 0);
                return remove_character(text, index, caret, direction);
            }
        }
        // A void element goes with the key; an empty text or inline element goes
        // and the key looks further.
        bool stop = is_void_element(*leaf);
        remove_node(*leaf);
        caret = stable.get();
        if (stop)
            return caret;
    }
}


Position delete_at(const Selection& selection, Direction direction)
{
    if (!selection.collapsed())
        return delete_selection(selection);
    return delete_character(caret_place(selection.focus()), direction);
}

}  // namespace platform::dhtml::editing
