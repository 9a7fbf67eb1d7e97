#include "platform/shell/Process.h"

#include "platform/error/Error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace platform::shell {

namespace {

// Children started without waiting; each start collects the ones that ended.
std::vector<pid_t>& detached_children()
{
    static std::vector<pid_t> children;
    return children;
}

void collect_ended_children()
{
    std::erase_if(detached_children(), [](pid_t child) {
        int status = 0;
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

void check_runnable(const std::string& program)
{
    struct stat info { };
    if (stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Error(error_number::file_not_found, "Shell");
    char magic[4] = {};
    std::ifstream(program, std::ios::binary).read(magic, sizeof magic);
    if (std::memcmp(magic,
            "\x7f"
            "ELF",
            4)
        != 0)
        throw Error(error_number::invalid_call, "Shell");
    if ((info.st_mode & S_IXUSR) == 0 && chmod(program.c_str(), (info.st_mode & 07777) | S_IXUSR) != 0)
        throw Error(error_number::permission_denied, "Shell");
}

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style)
{
    check_runnable(program);
    std::vector<std::string> strings { program };
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    std::string style_entry = "TESSARY_WINDOW_STYLE=" + std::string(style_name(style));
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "TESSARY_WINDOW_STYLE=", 21) != 0)
            envp.push_back(*entry);
    }
    envp.push_back(style_entry.data());
    envp.push_back(nullptr);

    pid_t child = 0;
    int failure = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
    if (failure == ENOENT)
        throw Error(error_number::file_not_found, "Shell");
    if (failure == EACCES)
        throw Error(error_number::permission_denied, "Shell");
    if (failure != 0)
        throw Error(error_number::invalid_call, "Shell");
    return child;
}

} // namespace

void spawn_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style)
{
    collect_ended_children();
    detached_children().push_back(spawn(program, arguments, style));
}

int run_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style)
{
    pid_t child = spawn(program, arguments, style);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return 128;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

} // namespace platform::shell
