#include "bench/editor/qt/CpuMeter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace bench {

namespace {

// The tree counts as quiet after this many windows in a row in which it used
// no more than at rest, give or take a millisecond.
constexpr int k_window_ms = 25;
constexpr int k_quiet_windows = 4;
constexpr double k_slack = 0.001;
// Longer than any page takes; a view that never settles still ends the run.
constexpr int k_longest_settle_ms = 300000;

} // namespace

void CpuMeter::run_event_loop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void CpuMeter::calibrate()
{
    settle();
    m_tree.find_new();
    constexpr int rest_ms = 1000;
    TreeCpu before = m_tree.cpu();
    run_event_loop(rest_ms);
    TreeCpu used = m_tree.cpu() - before;
    m_rest = { used.own / (rest_ms / 1000.0), used.descendants / (rest_ms / 1000.0) };
}

void CpuMeter::settle()
{
    m_tree.find_new();
    settle_from(m_tree.cpu());
}

void CpuMeter::settle_from(TreeCpu last)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const double window = k_window_ms / 1000.0;
    int quiet = 0;
    while (quiet < k_quiet_windows && elapsed.elapsed() < k_longest_settle_ms) {
        run_event_loop(k_window_ms);
        TreeCpu now = m_tree.cpu();
        quiet = (now - last).total() <= m_rest.total() * window + k_slack ? quiet + 1 : 0;
        last = now;
    }
}

TreeCpu CpuMeter::measure(const std::function<void()>& work)
{
    m_tree.find_new();
    QElapsedTimer elapsed;
    elapsed.start();
    const TreeCpu before = m_tree.cpu();
    work();
    settle_from(m_tree.cpu());
    TreeCpu used = m_tree.cpu() - before;
    // Processes started by the work count whole.
    used.descendants += m_tree.find_new();
    const double seconds = static_cast<double>(elapsed.nsecsElapsed()) * 1e-9;
    used.own = std::max(0.0, used.own - m_rest.own * seconds);
    used.descendants = std::max(0.0, used.descendants - m_rest.descendants * seconds);
    return used;
}

} // namespace bench
