#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/editing/BlockStructure.h"
#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/ShownFont.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

namespace platform::dhtml::editing::actions {

namespace {

using Names = std::initializer_list<std::string_view>;

bool is_named(const Element& element, Names names)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return text::equal_ignoring_ascii_case(element.name(), name);
    });
}

// The elements around a node with one of the names, innermost first, up to the body.
std::vector<Element*> ancestors_with(const Node& node, Names names)
{
    std::vector<Element*> found;
    for (Element* e = node.parentElement(); e && e->tag() != Tag::body; e = e->parentElement())
        if (e->kind() == Element::Kind::tagged && is_named(*e, names))
            found.push_back(e);
    return found;
}

// The node a caret stands in: its text, or the element it is in.
Node& caret_node(const Position& caret)
{
    if (caret.node->type() == NodeType::text)
        return *caret.node;
    if (Node* child = child_at(*caret.node, caret.offset); child && child->is_element())
        return *child;
    return *caret.node;
}

// The nodes whose formatting a command reads: the formatted texts of the
// selection, or the caret's node.
std::vector<Node*> formatted_nodes(const Selection& selection)
{
    std::vector<Node*> nodes;
    for (const TextSegment& segment : formatting_segments(selection))
        nodes.push_back(segment.text);
    if (nodes.empty() && selection.start().node) {
        // The ancestors of an element count from the element itself: read
        // through a child placeholder (its first child, or the element).
        Node& node = caret_node(selection.start());
        nodes.push_back(node.firstChild() ? node.firstChild() : &node);
    }
    return nodes;
}

bool all_within(const Selection& selection, Names tags)
{
    std::vector<Node*> nodes = formatted_nodes(selection);
    if (nodes.empty())
        return false;
    return std::all_of(nodes.begin(), nodes.end(), [&](Node* n) { return !ancestors_with(*n, tags).empty(); });
}

// Makes the texts a formatting command applies to nodes of their own; gives
// them and leaves the selection over them (a caret stays where it was).
std::vector<Text*> isolate_selected(CommandContext& context)
{
    Selection target = word_or_selection(context.selection);
    std::vector<TextSegment> segments = formatting_segments(target);
    std::vector<Text*> texts;
    for (const TextSegment& segment : segments)
        texts.push_back(&isolate(*segment.text, segment.from, segment.to));
    if (texts.empty())
        return texts;
    if (context.selection.collapsed()) {
        std::uint32_t offset = context.selection.focus().offset - segments.front().from;
        context.selection = Selection::caret(Position { texts.front(), offset });
    } else {
        context.selection = Selection(Position { texts.front(), 0 }, Position { texts.back(), node_length(*texts.back()) });
    }
    return texts;
}

// Takes a text out of an element around it: an element that holds it
// directly is split in two around it, any other one is unwrapped.
void take_out_of(Element& element, Text& text)
{
    Document& document = element.ownerDocument();
    Node& parent = *element.parentNode();
    if (text.parentNode() != &element) {
        unwrap(element);
        return;
    }
    if (text.nextSibling()) {
        Element& rest = new_element(document, element.name(), element.attributes());
        insert_node(parent, rest, element.nextSibling());
        while (Node* after = text.nextSibling())
            move_node(*after, rest, nullptr);
    }
    move_node(text, parent, element.nextSibling());
    if (!element.firstChild())
        remove_node(element);
}

bool is_blank_text(const Node* node)
{
    return is_text(node) && static_cast<const Text*>(node)->raw().find_first_not_of(" \t\r\n\f") == std::string_view::npos;
}

// The selected texts lifted to the highest inline elements all of whose texts
// are selected, in tree order, in runs of siblings (with the blanks between
// them): what one element can stand around.
std::vector<std::vector<Node*>> covered_runs(const std::vector<Text*>& texts)
{
    std::unordered_set<const Node*> selected(texts.begin(), texts.end());
    auto covered = [&](const Node& element) {
        for (const Node* n = element.firstChild(); n; n = n->next_in_tree(&element))
            if (is_text(n) && !selected.contains(n) && !is_blank_text(n))
                return false;
        return true;
    };
    auto inline_element = [](const Node& node) {
        const auto* element = node.is_element() ? static_cast<const Element*>(&node) : nullptr;
        return element && element->kind() == Element::Kind::tagged && element->takes_content() &&
               !is_block_element(*element) && element->content_model() == ContentModel::normal;
    };
    std::vector<std::vector<Node*>> runs;
    for (Text* text : texts) {
        Node* top = text;
        while (top->parentNode() && inline_element(*top->parentNode()) && covered(*top->parentNode()))
            top = top->parentNode();
        if (!runs.empty() && runs.back().back() == top)
            continue;
        Node* after = runs.empty() ? nullptr : runs.back().back()->nextSibling();
        std::vector<Node*> blanks;
        while (after && after != top && is_blank_text(after)) {
            blanks.push_back(after);
            after = after->nextSibling();
        }
        if (after == top) {
            runs.back().insert(runs.back().end(), blanks.begin(), blanks.end());
            runs.back().push_back(top);
        } else {
            runs.push_back({ top });
        }
    }
    return runs;
}

// At a caret with nothing to format, a formatting command waits for the text
// typed there next.
bool held_for_typing(CommandContext& context, Editor::FormatAction action)
{
    if (!context.selection.collapsed() || !formatting_segments(word_or_selection(context.selection)).empty())
        return false;
    context.editor.hold_for_typing(action, context.value);
    return true;
}

// Bold, italic or underline over the selection: one element around each run
// of what the selection covers, the same formatting inside taken away; off
// when all of it has it.
void toggle(CommandContext& context, Names tags, std::string_view name)
{
    bool on = all_within(word_or_selection(context.selection), tags);
    std::vector<Text*> texts = isolate_selected(context);
    for (Text* text : texts)
        for (Element* element : ancestors_with(*text, tags))
            take_out_of(*element, *text);
    if (on)
        return;
    for (const std::vector<Node*>& run : covered_runs(texts))
        wrap(*run.front(), *run.back(), name);
}

// The attribute goes from the FONT elements in a subtree; one left without
// attributes goes too.
void clear_font_attribute(Node& root, std::string_view name)
{
    std::vector<Element*> fonts;
    for (Node* node = &root; node; node = node->next_in_tree(&root))
        if (node->is_element() && static_cast<Element*>(node)->tag() == Tag::font &&
            static_cast<Element*>(node)->attribute(name))
            fonts.push_back(static_cast<Element*>(node));
    for (Element* font : fonts) {
        Attributes attributes = font->attributes();
        drop_attribute(attributes, name);
        if (attributes.empty())
            unwrap(*font);
        else
            replace_attributes(*font, attributes);
    }
}

// Sets one attribute of a FONT element over each run of what the selection
// covers: on the FONT that is the run, else on a new one around it (the
// attribute going from FONT elements inside).
void set_font_attribute(CommandContext& context, std::string_view name, std::string_view value)
{
    for (std::vector<Node*> run : covered_runs(isolate_selected(context))) {
        auto* font = run.size() == 1 && run.front()->is_element() ? static_cast<Element*>(run.front()) : nullptr;
        if (font && font->tag() == Tag::font) {
            Attributes attributes = font->attributes();
            put_attribute(attributes, name, value);
            replace_attributes(*font, attributes);
            continue;
        }
        Element& wrapper = wrap(*run.front(), *run.back(), "FONT", { { std::string(name), std::string(value) } });
        for (Node* child = wrapper.firstChild(); child;) {
            Node* next = child->nextSibling();
            clear_font_attribute(*child, name);
            child = next;
        }
    }
}

// What the formatted nodes of the selection show: "" when they differ.
template<class Read>
std::string shown_value(CommandContext& context, Read read)
{
    std::vector<Node*> nodes = formatted_nodes(context.selection);
    std::string result;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::string value = read(*nodes[i]);
        if (i == 0)
            result = value;
        else if (value != result)
            return {};
    }
    return result;
}

std::string trimmed(std::string_view s)
{
    std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

void bold(CommandContext& context)
{
    if (!held_for_typing(context, bold))
        toggle(context, { "b", "strong" }, "B");
}

void italic(CommandContext& context)
{
    if (!held_for_typing(context, italic))
        toggle(context, { "i", "em" }, "I");
}

void underline(CommandContext& context)
{
    if (!held_for_typing(context, underline))
        toggle(context, { "u" }, "U");
}

std::string font_name(CommandContext& context)
{
    return shown_value(context, shown_face);
}

std::string font_size(CommandContext& context)
{
    return shown_value(context, [](const Node& node) { return std::to_string(shown_size(node)); });
}

std::string fore_color(CommandContext& context)
{
    return shown_value(context, shown_colour);
}

void set_font_name(CommandContext& context)
{
    std::string face = trimmed(context.value);
    if (face.empty())
        refuse("A font name is needed.");
    if (!held_for_typing(context, set_font_name))
        set_font_attribute(context, "face", face);
}

void set_font_size(CommandContext& context)
{
    std::string size = trimmed(context.value);
    if (size.size() != 1 || size[0] < '1' || size[0] > '7')
        refuse("The font size must be a number from 1 to 7.");
    if (!held_for_typing(context, set_font_size))
        set_font_attribute(context, "size", size);
}

void set_fore_color(CommandContext& context)
{
    std::string colour = text::ascii_lower(colour_text(context.value));
    if (colour.empty())
        refuse("\"" + std::string(context.value) + "\" is no colour.");
    if (!held_for_typing(context, set_fore_color))
        set_font_attribute(context, "color", colour);
}

std::string link_url(CommandContext& context)
{
    if (!context.selection.start().node)
        return {};
    std::vector<Node*> nodes = formatted_nodes(context.selection);
    for (Element* link : ancestors_with(*nodes.front(), { "a" }))
        if (auto href = link->attribute("href"))
            return *href;
    return {};
}

void create_link(CommandContext& context, std::string_view url)
{
    if (trimmed(url).empty())
        refuse("A link needs an address.");
    Selection target = word_or_selection(context.selection);
    if (formatting_segments(target).empty()) {
        if (!context.selection.start().node)
            refuse("There is no place for a link.");
        Node& caret = caret_node(context.selection.start());
        std::vector<Element*> links = ancestors_with(caret.firstChild() ? *caret.firstChild() : caret, { "a" });
        if (!links.empty()) {
            Attributes attributes = links.front()->attributes();
            put_attribute(attributes, "href", url);
            context.selection = select_node(replace_attributes(*links.front(), attributes));
            return;
        }
        auto [parent, before] = insertion_point(context.selection.start());
        Element& link = new_element(context.document, "A", { { "href", std::string(url) } });
        insert_node(link, new_text(context.document, url), nullptr);
        insert_node(*parent, link, before);
        context.selection = select_node(link);
        return;
    }
    for (Text* text : isolate_selected(context)) {
        std::vector<Element*> links = ancestors_with(*text, { "a" });
        if (links.empty()) {
            wrap(*text, *text, "A", { { "href", std::string(url) } });
            continue;
        }
        Attributes attributes = links.front()->attributes();
        put_attribute(attributes, "href", url);
        replace_attributes(*links.front(), attributes);
    }
}

void unlink(CommandContext& context)
{
    std::vector<Element*> links;
    for (Node* node : formatted_nodes(word_or_selection(context.selection)))
        for (Element* link : ancestors_with(*node, { "a" }))
            if (std::find(links.begin(), links.end(), link) == links.end())
                links.push_back(link);
    if (links.empty())
        refuse("The selection holds no link.");
    keep_texts_selected(context.selection, [&] {
        Position before_link { links.back()->parentNode(), index_in_parent(*links.back()) };
        for (Element* link : links)
            unwrap(*link);
        return Selection::caret(before_link);
    });
}

}  // namespace platform::dhtml::editing::actions
