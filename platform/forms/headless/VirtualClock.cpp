/*
 * Keeps timers in a map keyed by ids that only grow, each timer with an optional due time and an
 * order number taken when it is scheduled. advance_to scans for the earliest timer due at or
 * before the target, fires it, and repeats; only after that does it move now to the target. A
 * timer must be added before it is scheduled, because schedule ignores unknown ids.
 */
#include "platform/forms/headless/VirtualClock.h"

namespace platform::forms {

VirtualClock::Id VirtualClock::add(std::function<void()> fire)
{
    Id id = m_next_id++;
    // A new timer is unscheduled, so it fires only after schedule gives it a due time.
    m_timers[id] = Entry { std::move(fire), std::nullopt, 0 };
    return id;
}

void VirtualClock::remove(Id id)
{
    m_timers.erase(id);
}

void VirtualClock::schedule(Id id, long long due)
{
    auto found = m_timers.find(id);
    if (found == m_timers.end())
        return;
    found->second.due = due;
    // Each reschedule takes a fresh order number, so a timer moved onto a time already taken fires
    // after the timers that were scheduled there earlier.
    found->second.order = m_next_order++;
}

void VirtualClock::cancel(Id id)
{
    auto found = m_timers.find(id);
    if (found != m_timers.end())
        found->second.due.reset();
}

std::optional<long long> VirtualClock::next_due() const
{
    std::optional<long long> next;
    for (const auto& [id, entry] : m_timers) {
        if (entry.due && (!next || *entry.due < *next))
            next = entry.due;
    }
    return next;
}

void VirtualClock::advance_to(long long time, const std::function<bool()>& stop)
{
    while (!stop()) {
        const Entry* earliest = nullptr;
        Id earliest_id = 0;
        for (const auto& [id, entry] : m_timers) {
            if (!entry.due || *entry.due > time)
                continue;
            if (!earliest || *entry.due < *earliest->due
                || (*entry.due == *earliest->due && entry.order < earliest->order)) {
                earliest = &entry;
                earliest_id = id;
            }
        }
        if (!earliest)
            break;
        // now never moves backwards: a timer that was already overdue fires at the current time.
        if (*earliest->due > m_now)
            m_now = *earliest->due;
        // The callback is copied and the due time is cleared before firing, because fire may
        // reschedule, remove or add timers. If it reschedules, the next scan sees the new time.
        std::function<void()> fire = earliest->fire;
        m_timers[earliest_id].due.reset();
        fire();
    }
    // When stop turned true, the clock stays at the last timer fired rather than jumping to the
    // target.
    if (time > m_now && !stop())
        m_now = time;
}

}  // namespace platform::forms
