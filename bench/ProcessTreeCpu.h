#pragma once

#include <sys/types.h>
#include <vector>

namespace bench {

// CPU time in seconds, user and system together: of this process (all its
// threads), and of the processes below it (a browser engine's renderer, GPU and
// utility processes).
struct TreeCpu {
    double own = 0;
    double descendants = 0;

    double total() const { return own + descendants; }
    TreeCpu operator-(const TreeCpu& earlier) const
    {
        return { own - earlier.own, descendants - earlier.descendants };
    }
};

// This process and the processes below it. Finding them reads all of /proc,
// which costs milliseconds, so it is done only when asked; reading the clocks of
// the processes found is cheap.
class ProcessTree {
public:
    ProcessTree() { find_new(); }

    // The clocks now: this process, the processes found that still run, and
    // the children that ended and were waited for.
    TreeCpu cpu() const;
    // Looks for processes started below this one since the last look; returns
    // the CPU they have used (all of it: they started after that look).
    double find_new();

private:
    std::vector<pid_t> m_found;
};

} // namespace bench
