#include "bench/ProcessTreeCpu.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace bench {

namespace {

double seconds(const timespec& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The parent of a process from /proc/PID/stat, where it follows the state after
// the command name in parentheses (which may hold anything); -1 when it is gone.
pid_t parent_of(pid_t pid)
{
    std::string stat;
    try {
        std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
        stat.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return -1; // gone while it was read (the library throws on that read error)
    }
    std::size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos)
        return -1;
    std::istringstream rest(stat.substr(name_end + 1));
    std::string state;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

std::vector<pid_t> descendants_of(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        pid_t pid = 0;
        auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (error != std::errc() || end != name.data() + name.size())
            continue;
        children.emplace(parent_of(pid), pid);
    }
    std::vector<pid_t> found;
    std::vector<pid_t> pending { root };
    while (!pending.empty()) {
        pid_t parent = pending.back();
        pending.pop_back();
        auto [first, last] = children.equal_range(parent);
        for (auto it = first; it != last; ++it) {
            found.push_back(it->second);
            pending.push_back(it->second);
        }
    }
    return found;
}

// The CPU clock of a process, all its threads (ended ones too); 0 when it is gone.
double process_cpu(pid_t pid)
{
    clockid_t clock;
    timespec now {};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &now) != 0)
        return 0;
    return seconds(now);
}

} // namespace

TreeCpu ProcessTree::cpu() const
{
    TreeCpu cpu;
    timespec own {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    cpu.own = seconds(own);
    for (pid_t pid : m_found)
        cpu.descendants += process_cpu(pid);
    rusage ended {};
    getrusage(RUSAGE_CHILDREN, &ended);
    cpu.descendants += seconds(ended.ru_utime) + seconds(ended.ru_stime);
    return cpu;
}

double ProcessTree::find_new()
{
    double used = 0;
    for (pid_t pid : descendants_of(::getpid())) {
        if (std::find(m_found.begin(), m_found.end(), pid) != m_found.end())
            continue;
        m_found.push_back(pid);
        used += process_cpu(pid);
    }
    return used;
}

} // namespace bench
