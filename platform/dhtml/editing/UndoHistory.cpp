/*
 * Keeps the undo history as one whole current page plus, for each step, only the span that
 * changed. record, commit and amend each measure the new page against m_html through step_to. push
 * then drops any redo states, appends the step and the new state's marks, and trims the oldest
 * state once there are more than k_depth. m_marks holds one entry per state and m_steps one fewer,
 * so m_current indexes both. undo and redo apply a step backward or forward to m_html.
 */
#include "platform/dhtml/editing/UndoHistory.h"

#include "platform/text/DifferingMiddle.h"

#include <algorithm>

namespace platform::dhtml::editing {

void UndoHistory::record(PageState current)
{
    // The first state has no step leading to it.
    if (m_marks.empty())
        return push(std::move(current), std::nullopt);
    std::optional<Step> step = step_to(current.html);
    // Same page: only the selection moves, so moving the caret adds no undo state.
    if (!step)
        return mark(std::move(current.selection), std::move(current.active_element));
    push(std::move(current), std::move(step));
}

void UndoHistory::mark(SelectionPath selection, NodePath active_element)
{
    m_marks[m_current] = Marks { std::move(selection), std::move(active_element) };
}

bool UndoHistory::commit(PageState after)
{
    if (m_marks.empty()) {
        push(std::move(after), std::nullopt);
        return true;
    }
    std::optional<Step> step = step_to(after.html);
    if (!step)
        return false;
    push(std::move(after), std::move(step));
    return true;
}

bool UndoHistory::amend(PageState after)
{
    if (!can_undo())
        return commit(std::move(after));
    std::optional<Step> next = step_to(after.html);
    if (!next)
        return false;
    // Redo states go, as in push; the last state is then overwritten rather than a new one added.
    m_marks.resize(m_current + 1);
    m_steps.resize(m_current);
    // The last step and the next one as one: the part of the current page
    // either touches, as the state before the last step had it and as the
    // new page has it.
    Step& last = m_steps.back();
    // Example: the page was "acd" and the last step typed b (offset 1, "" to "b"), so the page is
    // now "abcd". Then e is typed at the end (offset 4, "" to "e"). last_end is 2, start 1 and end
    // 4. before is "" + "" + "cd", and after is taken from 1 for 4 + 5 - 4 - 1 = 4 characters,
    // "bcde". The result is one step turning "acd" into "abcde".
    const std::size_t last_end = last.offset + last.after.size();
    const std::size_t start = std::min(last.offset, next->offset);
    const std::size_t end = std::max(last_end, next->offset + next->before.size());
    std::string before = m_html.substr(start, last.offset - start);
    before += last.before;
    before.append(m_html, last_end, end - last_end);
    // end lies at or past the next change's end, so in the new page it is shifted by the change in
    // length.
    last = Step { start, std::move(before), after.html.substr(start, end + after.html.size() - m_html.size() - start) };
    m_marks.back() = Marks { std::move(after.selection), std::move(after.active_element) };
    m_html = std::move(after.html);
    return true;
}

std::optional<UndoHistory::Step> UndoHistory::step_to(const std::string& html) const
{
    const text::DifferingMiddle middle = text::differing_middle(m_html, html);
    if (middle.prefix == m_html.size() && m_html.size() == html.size())
        return std::nullopt;
    // Both sides keep only the span between the common prefix and suffix that middle reports.
    return Step { middle.prefix, m_html.substr(middle.prefix, m_html.size() - middle.prefix - middle.suffix),
        html.substr(middle.prefix, html.size() - middle.prefix - middle.suffix) };
}

void UndoHistory::push(PageState state, std::optional<Step> step)
{
    // A step moves the history on from the current state: the states after m_current, and their
    // steps, go first.
    if (step) {
        m_marks.resize(m_current + 1);
        m_steps.resize(m_current);
        m_steps.push_back(std::move(*step));
    }
    m_marks.push_back(Marks { std::move(state.selection), std::move(state.active_element) });
    m_html = std::move(state.html);
    // Past k_depth, the oldest state and the step leading out of it go together, so there is still
    // one step fewer than states.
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
    // Precondition can_undo. m_steps[m_current - 1] led to this state, so its after text stands at
    // offset and is swapped back.
    const Step& step = m_steps[--m_current];
    m_html.replace(step.offset, step.after.size(), step.before);
    return current();
}

PageState UndoHistory::redo()
{
    // Precondition can_redo. The step's before text stands at offset and becomes its after text.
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
