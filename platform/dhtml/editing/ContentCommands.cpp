/*
 * Carries out the commands that work on the selected content as a whole: copy, cut, paste, delete,
 * select all, moving or copying a dragged selection, inserting or changing an image, and setting
 * an element's id and style. Each reads the selection from the CommandContext. When it cannot
 * apply, it refuses through refuse before changing the page. It leaves the selection it ends with
 * in the context for the editor to keep.
 */
#include "platform/dhtml/Document.h"
#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/editing/BlockJoin.h"
#include "platform/dhtml/editing/CharacterDeletion.h"
#include "platform/dhtml/editing/Clipboard.h"
#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/style/CssStyleDeclaration.h"
#include "platform/text/Utf8.h"

namespace platform::dhtml::editing::actions {

namespace {

// Without a clipboard these commands refuse instead of dropping the content.
Clipboard& clipboard_of(CommandContext& context)
{
    Clipboard* clipboard = context.editor.clipboard();
    if (!clipboard)
        refuse("No clipboard is available.");
    return *clipboard;
}

}  // namespace

void copy(CommandContext& context)
{
    // A caret selects nothing, so copy refuses rather than filling the clipboard with nothing.
    if (context.selection.collapsed())
        refuse("Nothing is selected.");
    clipboard_of(context).put(selected_html(context.selection), selected_text(context.selection));
}

void cut(CommandContext& context)
{
    if (context.selection.collapsed())
        refuse("Nothing is selected.");
    // The clipboard gets the content before it is deleted, and the caret lands where the deletion
    // leaves it.
    clipboard_of(context).put(selected_html(context.selection), selected_text(context.selection));
    context.selection = Selection::caret(editing::delete_selection(context.selection));
}

void paste(CommandContext& context)
{
    Clipboard& clipboard = clipboard_of(context);
    std::string html = clipboard.html();
    // HTML is preferred, and plain text is turned into HTML only when the clipboard holds no HTML.
    // With neither, the command refuses before the selection is deleted.
    if (html.empty())
        html = text_as_html(clipboard.text());
    if (html.empty())
        refuse("The clipboard holds nothing to paste.");
    // Pasting over a selection replaces it: the selection goes first, the content goes in at the
    // place it leaves, and the caret ends up after the inserted content.
    Position at = editing::delete_selection(context.selection);
    context.selection = Selection::caret(insert_html(at, html).end());
}

void move_selection(CommandContext& context, const Position& place, bool copy)
{
    Selection content = context.selection;
    if (content.collapsed())
        refuse("Nothing is selected.");
    Element* body = context.document.body();
    if (!body || !body->contains(place.node))
        refuse("Content cannot be put there.");
    // Both ends count as inside, so a move to the selection's own start or end is refused, while a
    // copy may go anywhere.
    bool inside = compare(content.start(), place) <= 0 && compare(place, content.end()) <= 0;
    if (inside && !copy)
        refuse("The selection cannot be moved into itself.");
    std::string html = selected_html(content);
    if (html.empty())
        refuse("Nothing is selected.");
    // When the place lies before the content, deleting the content first cannot shift the place,
    // since the content stands after it.
    if (copy || compare(place, content.start()) < 0) {
        // What stands before the content keeps its place while the content goes.
        if (!copy)
            editing::delete_selection(content);
        context.selection = insert_html(place, html);
        return;
    }
    // Put after the content: the content goes once its copy stands there.
    Selection put = insert_html(place, html);
    Node* first = child_at(*put.start().node, put.start().offset);
    Node* last = child_at(*put.end().node, put.end().offset - 1);
    editing::delete_selection(content);
    context.selection = Selection(Position { first->parentNode(), index_in_parent(*first) },
        Position { last->parentNode(), index_in_parent(*last) + 1 });
}

void delete_selection(CommandContext& context)
{
    // Goes through delete_at going forward: a caret loses the character after it, as with the
    // Delete key, and a selection loses its content.
    context.selection = Selection::caret(delete_at(context.selection, Direction::forward));
}

void select_all(CommandContext& context)
{
    Node* root = context.document.body();
    // Without a body, the whole document is selected.
    if (!root)
        root = &context.document;
    context.selection = Selection(Position { root, 0 }, Position { root, node_length(*root) });
}

void insert_image(CommandContext& context, std::string_view source, std::string_view alternative)
{
    if (source.empty())
        refuse("A picture needs a source.");
    Element* selected = selected_element(context.selection);
    // A selected IMG, and not just a caret beside one, keeps its other attributes. Only src and
    // alt change, and an empty alternative drops alt.
    if (selected && selected->tag() == Tag::img && !context.selection.collapsed()) {
        Attributes attributes = selected->attributes();
        put_attribute(attributes, "src", source);
        if (alternative.empty())
            drop_attribute(attributes, "alt");
        else
            put_attribute(attributes, "alt", alternative);
        context.selection = select_node(replace_attributes(*selected, attributes));
        return;
    }
    Attributes attributes { { "src", std::string(source) } };
    if (!alternative.empty())
        attributes.emplace_back("alt", std::string(alternative));
    // Otherwise the selection's content goes, and a new IMG takes its place, selected as a node.
    Position at = delete_contents(context.selection);
    auto [parent, before] = insertion_point(at);
    Element& image = new_element(context.document, "IMG", attributes);
    insert_node(*parent, image, before);
    context.selection = select_node(image);
}

void set_properties(CommandContext& context, std::string_view id, std::string_view style)
{
    Element* element = selected_element(context.selection);
    if (!element)
        refuse("No element is selected.");
    // The style goes through a CSS declaration, so what is stored is its cssText. An empty result
    // drops the style attribute, just as an empty id drops id.
    CssStyleDeclaration declaration(style);
    Attributes attributes = element->attributes();
    if (id.empty())
        drop_attribute(attributes, "id");
    else
        put_attribute(attributes, "id", id);
    if (declaration.cssText().empty())
        drop_attribute(attributes, "style");
    else
        put_attribute(attributes, "style", declaration.cssText());
    // The element selected afterwards is the one replace_attributes gives back.
    keep_texts_selected(context.selection, [&] { return select_node(replace_attributes(*element, attributes)); });
}

}  // namespace platform::dhtml::editing::actions
