#pragma once

#include "platform/dhtml/editing/Selection.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform::dhtml::editing {

// One state of the page: its HTML, the selection and the active element.
struct PageState {
    std::string html;
    SelectionPath selection;
    NodePath active_element;
};

// The page's states, oldest first, and the one the page stands at. Undo and
// redo move between them; a change outside the editing commands (a put of
// innerHTML, say) becomes a state of its own when the next command starts.
// Only the current page is kept whole; each step keeps the part of the page
// it changed, so a long history of a large page stays small.
class UndoHistory {
public:
    // The most states kept; the oldest go first.
    static constexpr std::size_t k_depth = 100;

    // Before a command or a move: the page as it stands. When it differs from
    // the current state it becomes the new current state (the redo states go);
    // else the current state takes its selection.
    void record(PageState current);
    // The page stands as the current state has it, with this selection.
    void mark(SelectionPath selection, NodePath active_element);
    // After a change: the new state, which becomes the current one. False, and
    // nothing recorded, when its page is the current state's.
    bool commit(PageState after);
    // After a change that continues the one before (typing on): the new state
    // takes the current one's place, so one undo goes back over both. False as
    // for commit.
    bool amend(PageState after);

    // Whether the current state is that page (an empty history stands at any).
    bool stands_at(const std::string& html) const { return m_marks.empty() || m_html == html; }
    bool empty() const { return m_marks.empty(); }
    // The current state's page.
    const std::string& page() const { return m_html; }
    bool can_undo() const { return m_current > 0; }
    bool can_redo() const { return m_current + 1 < m_marks.size(); }
    PageState current() const;
    // Moves one state back or forward and gives it.
    PageState undo();
    PageState redo();
    void clear();

private:
    // What a state keeps besides its page.
    struct Marks {
        SelectionPath selection;
        NodePath active_element;
    };
    // The change from one state's page to the next: at offset, before became after.
    struct Step {
        std::size_t offset;
        std::string before;
        std::string after;
    };

    // The change from the current page to html; nothing when they are the same.
    std::optional<Step> step_to(const std::string& html) const;
    void push(PageState state, std::optional<Step> step);

    std::vector<Marks> m_marks;
    std::vector<Step> m_steps;  // m_steps[i] leads from state i to state i + 1
    std::string m_html;         // the current state's page
    std::size_t m_current = 0;
};

}  // namespace platform::dhtml::editing
