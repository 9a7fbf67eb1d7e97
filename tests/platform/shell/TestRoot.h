#pragma once

#include "platform/files/DrivePath.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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

struct Finished {
    int status = -1;
    std::string output; // standard output
};

// Runs program with arguments in folder, with extra environment entries
// ("NAME=VALUE"), standard output captured and standard error dropped; waits for
// it. No shell is involved. Like the system's program start, it runs a copy on
// the emulated drive that lacks execute permission.
inline Finished run_captured(const std::filesystem::path& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& folder, const std::vector<std::string>& environment = {})
{
    std::error_code ignored;
    std::filesystem::permissions(
        program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add, ignored);
    std::filesystem::path output = std::filesystem::temp_directory_path()
        / ("tessary-output-" + std::to_string(getpid()) + "-" + std::to_string(std::rand()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> strings { program.string() };
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        if (name != "FORMS_SCRIPT" && name != "FORMS_BACKEND" && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
            entries.push_back(text);
    }
    entries.push_back("FORMS_BACKEND=headless");
    entries.insert(entries.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& s : entries)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    Finished finished;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    finished.output = read_native(output);
    std::filesystem::remove(output);
    return finished;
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
