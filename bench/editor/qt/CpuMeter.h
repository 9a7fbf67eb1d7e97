#pragma once

#include "bench/ProcessTreeCpu.h"

#include <functional>

namespace bench {

// What a piece of work costs the whole process tree: the work runs, then the
// event loop runs until every process has been quiet for a while (a browser
// engine paints in its own processes, after the call that asked for it has
// returned), and the CPU the tree uses at rest over that time is taken off.
class CpuMeter {
public:
    // Learns what the tree uses at rest; again whenever processes came or went.
    void calibrate();
    TreeCpu measure(const std::function<void()>& work);
    // The event loop until the tree is quiet, nothing measured.
    void settle();
    // The event loop alone for a while.
    static void run_event_loop(int milliseconds);

private:
    // The event loop until the tree is quiet, counting from last.
    void settle_from(TreeCpu last);

    ProcessTree m_tree;
    TreeCpu m_rest; // CPU seconds per second at rest
};

} // namespace bench
