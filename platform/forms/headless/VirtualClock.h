#pragma once

#include <functional>
#include <map>
#include <optional>

namespace platform::forms {

// Milliseconds that pass only when a test or script says so. Timers register a
// callback and are scheduled at a due time; advance fires them in due order.
class VirtualClock {
public:
    using Id = long;

    long long now() const { return m_now; }
    Id add(std::function<void()> fire);
    void remove(Id id);
    void schedule(Id id, long long due);
    void cancel(Id id);
    std::optional<long long> next_due() const;
    // Moves the clock to time, firing every timer that falls due on the way, the
    // earliest first (equal times in the order they were scheduled); a timer that
    // reschedules itself fires again when its new time is reached. Stops early
    // when stop() turns true.
    void advance_to(long long time, const std::function<bool()>& stop);

private:
    struct Entry {
        std::function<void()> fire;
        std::optional<long long> due;
        long long order = 0;
    };
    std::map<Id, Entry> m_timers;
    long long m_now = 0;
    Id m_next_id = 1;
    long long m_next_order = 0;
};

}  // namespace platform::forms
