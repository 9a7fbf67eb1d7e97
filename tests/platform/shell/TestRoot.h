#pragma once

#include "platform/files/DrivePath.h"
#include "tests/support/ProgramRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// Helpers of the tests of program starts and of the programs that make them.
namespace tessary_testing {

// A fresh run-time root for a test: TESSARY_ROOT points at it while it lives,
// and drive C is its folder c/.
class TemporaryRoot {
public:
    TemporaryRoot()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessary-installer-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp");
        m_path = pattern;
        std::filesystem::create_directories(m_path / "c");
        setenv("TESSARY_ROOT", m_path.c_str(), 1);
    }
    ~TemporaryRoot()
    {
        unsetenv("TESSARY_ROOT");
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The native path of a drive path under this root.
    std::filesystem::path native(std::string_view drive_path) const { return platform::files::native_path(drive_path); }

private:
    std::filesystem::path m_path;
};

inline void write_native(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read_native(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What a started program writes into a named pipe at path, read until it
// closes the pipe: a test waits for a program it did not start itself this way,
// without a clock. The pipe is made when missing.
inline std::string read_pipe(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
        mkfifo(path.c_str(), 0600);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of text, without their line ends.
inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace tessary_testing
