/*
 * Records, in the order the renderer adds them, runs that tie document positions to page nodes:
 * text runs with their code point offset and length in UTF-16 units, objects such as images and
 * fields, and zero-length block starts. m_first gives each node's first run, and the runs of one
 * text node are taken to be consecutive. page_position converts a document position into a page
 * Position by binary search, which needs the runs in ascending position order. document_position
 * converts back, falling back to the next shown node when a node shows nothing.
 */
#include "platform/forms/qt/designview/PositionMap.h"

#include "platform/dhtml/Element.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/TreeEdits.h"

#include <algorithm>

namespace platform::forms::qt::designview {

using dhtml::Node;
using dhtml::editing::Position;

void PositionMap::add_text(int position, dhtml::Text& text, std::uint32_t offset, std::uint32_t count, bool wide)
{
    // try_emplace keeps only the first index, so later runs of the same node leave it pointing at
    // the first one.
    m_first.try_emplace(&text, static_cast<int>(m_runs.size()));
    // Length is in UTF-16 units, e.g. three characters above U+FFFF give 6.
    int length = static_cast<int>(count) * (wide ? 2 : 1);
    m_runs.push_back(Run { position, length, &text, offset, Kind::text, wide });
}

void PositionMap::add_object(int position, int length, Node& node)
{
    m_first.try_emplace(&node, static_cast<int>(m_runs.size()));
    m_runs.push_back(Run { position, length, &node, 0, Kind::object, false });
}

void PositionMap::add_block(int position, dhtml::Element& block)
{
    m_first.try_emplace(&block, static_cast<int>(m_runs.size()));
    m_runs.push_back(Run { position, 0, &block, 0, Kind::block, false });
}

void PositionMap::clear()
{
    m_runs.clear();
    m_first.clear();
}

// Text maps to its first character's offset, an object to the slot before it in its parent, and a
// block to the start of its element.
Position PositionMap::before(const Run& run) const
{
    switch (run.kind) {
    case Kind::text:
        return Position { run.node, run.offset };
    case Kind::object:
        return Position { run.node->parentNode(), dhtml::editing::index_in_parent(*run.node) };
    case Kind::block:
        break;
    }
    return Position { run.node, 0 };
}

Position PositionMap::after(const Run& run) const
{
    switch (run.kind) {
    case Kind::text:
        // The offset just past the run's last character, e.g. offset 3 with 2 characters gives 5.
        return Position { run.node, run.offset + static_cast<std::uint32_t>(run.length / (run.wide ? 2 : 1)) };
    case Kind::object:
        return Position { run.node->parentNode(), dhtml::editing::index_in_parent(*run.node) + 1 };
    case Kind::block:
        break;
    }
    return Position { run.node, 0 };
}

Position PositionMap::page_position(int position) const
{
    if (m_runs.empty())
        return {};
    // The last run that starts at or before the position.
    auto found = std::upper_bound(m_runs.begin(), m_runs.end(), position,
        [](int at, const Run& run) { return at < run.position; });
    // A position before every run maps to the start of the first run.
    if (found == m_runs.begin())
        return before(m_runs.front());
    const Run& run = *(found - 1);
    // When several runs share a position, e.g. the body and a first paragraph at 0, upper_bound
    // lands after them all, so the last one added, the innermost block, wins.
    if (position == run.position)
        return before(run);
    if (position < end_of(run) && run.kind == Kind::text) {
        int units = position - run.position;
        // In a wide run, a position between the two halves of a character rounds down to that
        // character, e.g. 3 units in gives offset + 1.
        return Position { run.node, run.offset + static_cast<std::uint32_t>(run.wide ? units / 2 : units) };
    }
    // Past a text run's end, or anywhere after an object or block start, the position maps to just
    // after that run.
    return after(run);
}

int PositionMap::first_run(const Node& node) const
{
    auto found = m_first.find(&node);
    return found == m_first.end() ? -1 : found->second;
}

// For nodes that show nothing: the position of the next node in tree order that does show, or the
// end of the last run if no such node follows.
int PositionMap::start_of_node(const Node& node) const
{
    // The first node from here on in tree order that is shown.
    const Node* root = &node;
    while (root->parentNode())
        root = root->parentNode();
    for (const Node* n = &node; n; n = n->next_in_tree(root)) {
        int index = first_run(*n);
        if (index >= 0)
            return m_runs[static_cast<std::size_t>(index)].position;
    }
    return m_runs.empty() ? 0 : end_of(m_runs.back());
}

int PositionMap::document_position(const Position& position) const
{
    if (!position.node || m_runs.empty())
        return 0;
    const Node& node = *position.node;
    if (node.type() == dhtml::NodeType::text) {
        int index = first_run(node);
        if (index < 0)
            return start_of_node(node);
        for (auto i = static_cast<std::size_t>(index); i < m_runs.size() && m_runs[i].node == &node; ++i) {
            const Run& run = m_runs[i];
            std::uint32_t count = static_cast<std::uint32_t>(run.length / (run.wide ? 2 : 1));
            // An offset inside blanks that collapsed away before a run maps to that run's start:
            // with "a " at offset 0 and "b" at offset 3, offset 3 gives the start of "b" and
            // offset 2 the end of "a ".
            if (position.offset < run.offset)
                return run.position;
            if (position.offset <= run.offset + count)
                return run.position + static_cast<int>(position.offset - run.offset) * (run.wide ? 2 : 1);
        }
        // An offset past every run, such as trailing collapsed blanks, maps to the end of the
        // node's last run.
        const Run& last = m_runs[static_cast<std::size_t>(index)];
        int end = last.position;
        for (auto i = static_cast<std::size_t>(index); i < m_runs.size() && m_runs[i].node == &node; ++i)
            end = end_of(m_runs[i]);
        return end;
    }
    // An offset naming a child maps to where that child, or the first shown node after it, starts.
    if (Node* child = dhtml::editing::child_at(node, position.offset))
        return start_of_node(*child);
    // The end of the node: after the last thing shown inside it.
    int end = -1;
    // Only runs consecutive from each descendant's first run are counted, the same assumption the
    // text case makes.
    for (const Node* n = node.firstChild(); n; n = n->next_in_tree(&node)) {
        for (int i = first_run(*n); i >= 0 && static_cast<std::size_t>(i) < m_runs.size() && m_runs[static_cast<std::size_t>(i)].node == n; ++i)
            end = std::max(end, end_of(m_runs[static_cast<std::size_t>(i)]));
    }
    if (end >= 0)
        return end;
    // An element with nothing shown inside maps to its own run, else to the start of the node
    // after its subtree, else to the end of the last run.
    int own = first_run(node);
    if (own >= 0)
        return m_runs[static_cast<std::size_t>(own)].position;
    const Node* next = node.next_skipping_children(nullptr);
    return next ? start_of_node(*next) : end_of(m_runs.back());
}

}  // namespace platform::forms::qt::designview
