#include "platform/dhtml/editing/Editor.h"

#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/DomDump.h"
#include "platform/dhtml/Serializer.h"
#include "platform/dhtml/TreeBuilder.h"
#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/CommandTable.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TextIndex.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/error/Error.h"

#include <algorithm>

namespace platform::dhtml::editing {

namespace {

// Whether an element's content is read inside an open paragraph: a P around
// it before a scope boundary.
bool inside_paragraph(const Element& element)
{
    for (const Element* e = &element; e; e = e->parentElement()) {
        if (e->tag() == Tag::p)
            return true;
        if (e->tag() == Tag::button || TreeBuilder::is_scope_boundary(e->tag()))
            return false;
    }
    return false;
}

// Whether the part of the page an edit changed reads back as it stands: the
// changed children of the innermost element holding every change (with the
// texts next to them), written and read again in that element, are the same
// nodes; below the body, that element itself read in its parent; no block
// that ends a paragraph inside one. A structure the page's text cannot hold (a
// DIV in a P, an item in an item) fails here.
bool changed_part_reads_back(Document& document)
{
    Element* holder = document.body();
    if (!holder || holder->pristine())
        return true;
    Node* first = nullptr;
    Node* last = nullptr;
    for (;;) {
        first = last = nullptr;
        int changed = 0;
        for (Node* child = holder->firstChild(); child; child = child->nextSibling()) {
            if (child->pristine())
                continue;
            first = first ? first : child;
            last = child;
            ++changed;
        }
        if (changed != 1 || !first->is_element() || !static_cast<Element*>(first)->takes_content())
            break;
        // An element changed in itself (new, or its attributes) is the change.
        bool changed_inside = false;
        for (Node* child = first->firstChild(); child && !changed_inside; child = child->nextSibling())
            changed_inside = !child->pristine();
        if (!changed_inside)
            break;
        holder = static_cast<Element*>(first);
    }
    if (!first)
        return true;
    // Below the body the element itself is read again too: what changed in it
    // may end it (a heading in a heading).
    if (holder != document.body()) {
        first = last = holder;
        holder = holder->parentElement();
    }
    while (first->previousSibling() && first->previousSibling()->type() == NodeType::text)
        first = first->previousSibling();
    while (last->nextSibling() && last->nextSibling()->type() == NodeType::text)
        last = last->nextSibling();
    // A block that ends a paragraph ends the one it stands in, wherever that is.
    if (inside_paragraph(*holder) && !fits_in_paragraph(*first, *last))
        return false;
    std::string html;
    Serializer serializer(html);
    for (Node* node = first;; node = node->nextSibling()) {
        serializer.write_node(*node);
        if (node == last)
            break;
    }
    Element& read = document.parse_content(*holder, html);
    bool same = dump_tree(read) == dump_nodes(*first, last->nextSibling());
    document.destroy(read);
    return same;
}

// Whether the page writes the text and its changed part reads back as it stands.
bool reads_as(Document& page, std::string_view html)
{
    std::optional<std::string> written = page.serialize_readable();
    return written && *written == html && changed_part_reads_back(page);
}

}  // namespace

Editor::Editor(DesignEngine& engine) : m_engine(engine) {}

Document& Editor::document()
{
    return m_engine.DOM();
}

Selection Editor::default_selection()
{
    Node* root = document().body();
    if (!root)
        root = &document();
    return Selection::caret(Position { root, 0 });
}

Selection Editor::selection()
{
    if (!m_selection)
        return default_selection();
    // Finding the places again walks the children before them: on a page that
    // did not change since, they are where they were.
    if (m_found && m_found->version == document().version() && m_found->path == *m_selection)
        return m_found->selection;
    Position anchor = position_at(document(), m_selection->anchor);
    Position focus = position_at(document(), m_selection->focus);
    if (!anchor.node || !focus.node)
        return default_selection();
    m_found = FoundSelection { *m_selection, document().version(), Selection(anchor, focus) };
    return m_found->selection;
}

void Editor::set_selection(const Selection& selection)
{
    Selection before = this->selection();
    if (selection.anchor().node && selection.focus().node)
        m_selection = path_of(selection);
    else
        m_selection.reset();
    if (this->selection() != before)
        forget_typing();
    document().notify_display_changed();
}

void Editor::select_text(std::string_view text)
{
    TextIndex index(document());
    auto found = index.find(text, 0, TextIndex::Match::exact);
    if (text.empty() || !found)
        actions::refuse("The page does not show \"" + std::string(text) + "\".");
    set_selection(*found);
}

bool Editor::find_next(std::string_view text, bool match_case, bool whole_word)
{
    if (text.empty())
        return false;
    TextIndex index(document());
    TextIndex::Match match = match_case ? TextIndex::Match::exact : TextIndex::Match::ignoring_case;
    std::size_t from = index.offset_of(selection().end());
    auto found = index.find(text, from, match, whole_word);
    if (!found)
        found = index.find(text, 0, match, whole_word);
    if (!found)
        return false;
    set_selection(*found);
    return true;
}

std::optional<std::string> Editor::exec_command(int command, std::string_view value)
{
    const CommandDefinition* definition = find_command(command);
    if (!definition)
        throw Error(error_number::invalid_call, "DHTMLEdit", "The command " + std::to_string(command) + " is unknown.");
    CommandContext context { *this, document(), selection(), value };
    switch (definition->effect) {
    case CommandEffect::read:
        return definition->value(context);
    case CommandEffect::edit:
        change([&](Selection& selection) {
            context.selection = selection;
            definition->action(context);
            selection = context.selection;
        });
        break;
    case CommandEffect::select:
        definition->action(context);
        set_selection(context.selection);
        break;
    case CommandEffect::other:
        definition->action(context);
        break;
    }
    return std::nullopt;
}

template<class Action>
void Editor::apply(Action action)
{
    change([&](Selection& selection) {
        CommandContext context { *this, document(), selection, {} };
        action(context);
        selection = context.selection;
    });
}

std::string Editor::link_url()
{
    CommandContext context { *this, document(), selection(), {} };
    return actions::link_url(context);
}

void Editor::create_link(std::string_view url)
{
    apply([&](CommandContext& context) { actions::create_link(context, url); });
}

void Editor::insert_image(std::string_view source, std::string_view alternative)
{
    apply([&](CommandContext& context) { actions::insert_image(context, source, alternative); });
}

Element* Editor::selected_element()
{
    return editing::selected_element(selection());
}

void Editor::set_element_properties(std::string_view id, std::string_view style)
{
    apply([&](CommandContext& context) { actions::set_properties(context, id, style); });
}

void Editor::move_selection(const Position& place, bool copy)
{
    apply([&](CommandContext& context) { actions::move_selection(context, place, copy); });
}

void Editor::reshape_element(Element& element, const ElementBox& box)
{
    apply([&](CommandContext& context) { actions::reshape(context, element, box); });
}

void Editor::change(const std::function<void(Selection&)>& edit)
{
    change(edit, Step::own);
}

void Editor::type(const std::function<void(Selection&)>& edit)
{
    bool joins = m_typing_caret && *m_typing_caret == m_selection;
    if (m_held_at != path_of(selection()))
        m_held.clear();
    change(edit, joins ? Step::joins_typing : Step::own);
    if (m_group_depth == 0)
        m_typing_caret = m_selection;
}

void Editor::hold_for_typing(FormatAction action, std::string_view value)
{
    SelectionPath at = path_of(selection());
    if (m_held_at != at) {
        m_held.clear();
        m_held_at = at;
    }
    auto same = std::find_if(m_held.begin(), m_held.end(), [&](const HeldFormat& f) { return f.action == action; });
    if (same == m_held.end())
        m_held.push_back(HeldFormat { action, std::string(value) });
    else if (value.empty())
        m_held.erase(same);
    else
        same->value = value;
}

void Editor::apply_held_format(Selection& typed)
{
    std::vector<HeldFormat> held = std::move(m_held);
    m_held.clear();
    for (const HeldFormat& format : held) {
        CommandContext context { *this, document(), typed, format.value };
        format.action(context);
        typed = context.selection;
    }
}

void Editor::forget_typing()
{
    m_typing_caret.reset();
    m_held.clear();
}

void Editor::change(const std::function<void(Selection&)>& edit, Step step)
{
    // Edits work in the page's body, between its elements and in the texts the
    // user edits (not in scripts, styles, comments...).
    Selection current = selection();
    Element* body = document().body();
    for (const Position& end : { current.anchor(), current.focus() }) {
        bool text = end.node->type() == NodeType::text;
        if (!body || !body->contains(end.node) || (!end.node->is_element() && !text) ||
            (text && !is_editable(static_cast<Text&>(*end.node))))
            actions::refuse("The selection is outside the page's editable content.");
    }
    if (m_group_depth == 0) {
        transact(edit, step);
        return;
    }
    Selection selection = this->selection();
    edit(selection);
    m_selection = path_of(selection);
}

void Editor::transact(const std::function<void(Selection&)>& edit, Step step)
{
    m_typing_caret.reset();
    bool joins = sync_history() && step == Step::joins_typing;
    const std::uint64_t version = document().version();
    Selection selection = this->selection();
    try {
        edit(selection);
    } catch (...) {
        if (document().version() != version)
            restore(m_history.current());
        throw;
    }
    m_selection = path_of(selection);
    // An edit whose page would read back otherwise (a structure its text cannot
    // hold, something after an element that reads all that follows as its
    // text) is refused.
    std::optional<std::string> written = document().serialize_readable();
    if (!written || !changed_part_reads_back(document())) {
        restore(m_history.current());
        actions::refuse("The page cannot hold this change.");
    }
    PageState after = capture(std::move(*written));
    bool changed = joins ? m_history.amend(std::move(after)) : m_history.commit(std::move(after));
    m_history_version = document().version();
    if (!changed) {
        document().notify_display_changed();
        return;
    }
    m_held.clear();
    document().content_changed();
}

void Editor::group(const std::function<void()>& steps)
{
    if (m_group_depth > 0) {
        steps();
        return;
    }
    ++m_group_depth;
    try {
        transact([&](Selection& selection) {
            // The steps work on the editor's own selection.
            m_selection = path_of(selection);
            steps();
            selection = this->selection();
        });
    } catch (...) {
        --m_group_depth;
        throw;
    }
    --m_group_depth;
}

void Editor::undo()
{
    sync_history();
    if (!m_history.can_undo())
        actions::refuse("There is nothing to undo.");
    forget_typing();
    restore(m_history.undo());
    document().content_changed();
}

void Editor::redo()
{
    sync_history();
    if (!m_history.can_redo())
        actions::refuse("There is nothing to redo.");
    forget_typing();
    restore(m_history.redo());
    document().content_changed();
}

bool Editor::can_undo()
{
    sync_history();
    return m_history.can_undo();
}

bool Editor::can_redo()
{
    sync_history();
    return m_history.can_redo();
}

void Editor::document_replaced()
{
    m_history.clear();
    m_selection.reset();
    forget_typing();
}

bool Editor::sync_history()
{
    // While the page's version stands still, it is the page the history stands
    // at: only the selection moved.
    PageState state = capture({});
    if (!m_history.empty() && document().version() == m_history_version) {
        m_history.mark(std::move(state.selection), std::move(state.active_element));
        return true;
    }
    state.html = document().serialize();
    bool same = m_history.stands_at(state.html);
    // A page read afresh (nothing in it changed since) that is not the page
    // the history stands at was loaded: its history starts now (the selection
    // may already be one made in it).
    if (document().pristine() && !same)
        m_history.clear();
    m_history.record(std::move(state));
    m_history_version = document().version();
    return same;
}

PageState Editor::capture(std::string html)
{
    PageState state { std::move(html), path_of(selection()), {} };
    if (Element* active = document().activeElement())
        state.active_element = path_of(*active);
    return state;
}

void Editor::restore(const PageState& state)
{
    Document& page = document();
    bool in_place = false;
    try {
        in_place = page.replace_differing_part(state.html, [&](std::string_view html) { return reads_as(page, html); });
    } catch (const Error&) {
        // The part would not go back where it was: the page is read anew.
    }
    if (!in_place)
        page.load(state.html);
    m_selection = state.selection;
    Node* active = node_at(page, state.active_element);
    page.set_activeElement(active && active->is_element() && !state.active_element.empty()
            ? static_cast<Element*>(active) : nullptr);
    m_history_version = page.version();
}

}  // namespace platform::dhtml::editing
