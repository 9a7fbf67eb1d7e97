#pragma once

#include <csignal>
#include <filesystem>
#include <sys/mount.h>
#include <sys/resource.h>

// Ways to make file writes fail in a test, so that failure handling can be seen.
namespace tessary_test {

// A small file system of its own (a 64 KB tmpfs) mounted at a new folder, so
// writes there meet a full disk. Mounting needs the right to mount (root);
// mounted() is false where that is not given, and a test then skips.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path path) : m_path(std::move(path))
    {
        std::filesystem::create_directories(m_path);
        m_mounted = ::mount("tessary-small-disk", m_path.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_mounted = false;
};

// While it lives, no file of this process grows beyond bytes: a write past that
// fails (with EFBIG; the signal that would end the process is ignored).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previous_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous {};
    void (*m_previous_handler)(int) = nullptr;
};

} // namespace tessary_test
