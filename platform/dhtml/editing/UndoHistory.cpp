#include "platform/dhtml/editing/UndoHistory.h"

#include <algorithm>

namespace platform::dhtml::editing {

void UndoHistory::record(const PageState& current)
{
    if (!m_marks.empty() && m_html == current.html) {
        m_marks[m_current] = Marks { current.selection, current.active_element };
        return;
    }
    push(current);
}

void UndoHistory::commit(const PageState& after)
{
    push(after);
}

void UndoHistory::amend(const PageState& after)
{
    if (can_undo())
        undo();
    push(after);
}

void UndoHistory::push(const PageState& state)
{
    if (!m_marks.empty()) {
        m_marks.resize(m_current + 1);
        m_steps.resize(m_current);
        // The part that differs: what lies between the common start and end.
        const std::string& from = m_html;
        const std::string& to = state.html;
        std::size_t limit = std::min(from.size(), to.size());
        std::size_t prefix = std::mismatch(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(limit), to.begin()).first - from.begin();
        std::size_t suffix = 0;
        while (suffix < limit - prefix && from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
            ++suffix;
        m_steps.push_back(Step { prefix, from.substr(prefix, from.size() - prefix - suffix),
            to.substr(prefix, to.size() - prefix - suffix) });
    }
    m_marks.push_back(Marks { state.selection, state.active_element });
    m_html = state.html;
    if (m_marks.size() > k_depth) {
        m_marks.erase(m_marks.begin());
        m_steps.erase(m_steps.begin());
    }
    m_current = m_marks.size() - 1;
}

PageState UndoHistory::current() const
{
    return PageState { m_html, m_marks[m_current].selection, m_marks[m_current].active_element };
}

PageState UndoHistory::undo()
{
    const Step& step = m_steps[--m_current];
    m_html.replace(step.offset, step.after.size(), step.before);
    return current();
}

PageState UndoHistory::redo()
{
    const Step& step = m_steps[m_current++];
    m_html.replace(step.offset, step.before.size(), step.after);
    return current();
}

void UndoHistory::clear()
{
    m_marks.clear();
    m_steps.clear();
    m_html.clear();
    m_current = 0;
}

}  // namespace platform::dhtml::editing
