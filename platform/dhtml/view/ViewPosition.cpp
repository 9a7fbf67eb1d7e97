#include "platform/dhtml/view/ViewPosition.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/text/Utf8.h"

#include <string>

namespace platform::dhtml::view {

namespace {

using editing::Position;

// The browser drops a line break right after these start tags.
bool drops_first_line_break(const Text& text)
{
    const Element* parent = text.parentElement();
    if (!parent || parent->firstChild() != &text)
        return false;
    Tag tag = parent->tag();
    return tag == Tag::pre || tag == Tag::listing || tag == Tag::textarea;
}

// The text's characters, and for each the count the browser gives the
// characters before it (a carriage return before a line feed counts for none).
struct CountedText {
    std::u32string characters;
    std::vector<std::uint32_t> view_offsets;  // one more than characters: the end too
    std::uint32_t first = 0;                   // the characters before it the browser drops
};

CountedText counted(const Text& text)
{
    CountedText result;
    std::string data = text.data();
    for (std::size_t at = 0; at < data.size();)
        result.characters.push_back(platform::text::decode_at(data, at));
    if (drops_first_line_break(text) && !result.characters.empty()) {
        if (result.characters[0] == U'\n')
            result.first = 1;
        else if (result.characters[0] == U'\r')
            result.first = result.characters.size() > 1 && result.characters[1] == U'\n' ? 2 : 1;
    }
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < result.characters.size(); ++i) {
        result.view_offsets.push_back(count);
        bool joined = result.characters[i] == U'\r' && i + 1 < result.characters.size() &&
                      result.characters[i + 1] == U'\n';
        if (i >= result.first && !joined)
            ++count;
    }
    result.view_offsets.push_back(count);
    return result;
}

// The node before this one in tree order, ending at the document.
const Node* previous_in_tree(const Node& node)
{
    if (const Node* previous = node.previousSibling()) {
        while (previous->lastChild())
            previous = previous->lastChild();
        return previous;
    }
    return node.parentNode();
}

}  // namespace

Element* element_numbered(Document& document, std::uint32_t number)
{
    for (Node* node = document.firstChild(); node; node = node->next_in_tree(&document))
        if (node->number() == number && node->is_element())
            return static_cast<Element*>(node);
    return nullptr;
}

bool is_view_anchor(const Element& element)
{
    switch (element.tag()) {
    case Tag::html:
        return &element == element.ownerDocument().documentElement();
    case Tag::head:
        return &element == element.ownerDocument().head();
    case Tag::body:
        return &element == element.ownerDocument().body();
    default:
        return element.kind() != Element::Kind::end_tag_marker;
    }
}

std::uint32_t view_length(const Text& text)
{
    return counted(text).view_offsets.back();
}

ViewPlace view_place(const Position& position)
{
    // The characters between the place and the node the walk back starts at.
    std::uint32_t characters = 0;
    const Node* from = nullptr;  // the node the walk back starts at, itself counted
    if (position.node->type() == NodeType::text) {
        const auto& text = static_cast<const Text&>(*position.node);
        CountedText counts = counted(text);
        std::size_t offset = std::min<std::size_t>(position.offset, counts.characters.size());
        characters = counts.view_offsets[offset];
        from = previous_in_tree(text);
    } else if (Node* child = editing::child_at(*position.node, position.offset)) {
        from = previous_in_tree(*child);
    } else {
        from = position.node;
        while (from->lastChild())
            from = from->lastChild();
    }
    for (const Node* node = from; node; node = previous_in_tree(*node)) {
        if (node->type() == NodeType::text)
            characters += view_length(static_cast<const Text&>(*node));
        else if (node->is_element() && is_view_anchor(static_cast<const Element&>(*node)))
            return ViewPlace { node->number(), characters };
    }
    return ViewPlace { 0, characters };
}

Position engine_position(Document& document, ViewPlace place)
{
    Node* start = &document;
    if (place.element != 0) {
        start = element_numbered(document, place.element);
        if (!start)
            return {};
    }
    // The first place that many characters after the start tag, in tree order:
    // in a text, before an element, or at the end of an element the walk
    // leaves (an empty paragraph's inside, the end of a paragraph after a picture).
    std::uint32_t left = place.characters;
    if (left == 0 && start->is_element() && !start->firstChild() && !is_void(static_cast<Element*>(start)->tag()))
        return Position { start, 0 };
    Node* node = start;
    while (true) {
        if (node->firstChild()) {
            node = node->firstChild();
        } else {
            while (!node->nextSibling()) {
                node = node->parentNode();
                if (!node || node == &document) {
                    Node* end = document.body() ? static_cast<Node*>(document.body()) : &document;
                    return Position { end, editing::node_length(*end) };
                }
                if (left == 0)
                    return Position { node, editing::node_length(*node) };
            }
            node = node->nextSibling();
        }
        if (node->type() == NodeType::text) {
            auto& text = static_cast<Text&>(*node);
            CountedText counts = counted(text);
            if (left <= counts.view_offsets.back()) {
                // The first character the browser counts there.
                std::uint32_t offset = counts.first;
                while (counts.view_offsets[offset] < left)
                    ++offset;
                return Position { &text, offset };
            }
            left -= counts.view_offsets.back();
        } else if (left == 0 && node->is_element() && is_view_anchor(static_cast<Element&>(*node))) {
            return Position { node->parentNode(), editing::index_in_parent(*node) };
        }
    }
}

}  // namespace platform::dhtml::view
