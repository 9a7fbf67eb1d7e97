/*
 * Starts programs as child processes with posix_spawn and an argument vector. spawn_program leaves
 * the child running and records its pid; run_program waits for the child and turns its wait status
 * into an exit code. Both go through spawn. spawn first runs check_runnable, then builds argv with
 * the program path as argv[0], and takes its environment from child_environment. The list of
 * detached pids is state shared across calls, and each spawn_program call first reaps the children
 * in it that have ended.
 */
#include "platform/shell/Process.h"

#include "platform/error/Error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

// environ is the POSIX global for this process's environment, null-terminated; child_environment
// copies it entry by entry.
extern char** environ;

namespace platform::shell {

namespace {

// Children started without waiting; each start collects the ones that ended.
std::vector<pid_t>& detached_children()
{
    // Function-local static: created on first use and kept for the life of the process.
    static std::vector<pid_t> children;
    return children;
}

void collect_ended_children()
{
    std::erase_if(detached_children(), [](pid_t child) {
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs, its pid once it has ended and
        // been reaped, and -1 when it is no longer a child; any nonzero result drops the pid.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

void check_runnable(const std::string& program)
{
    struct stat info { };
    // stat follows symbolic links; a missing path and a folder both give file_not_found.
    if (stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw Error(error_number::file_not_found, "Shell");
    char magic[4] = {};
    // A file shorter than four bytes leaves the rest of magic zeroed, so it fails the comparison
    // below.
    std::ifstream(program, std::ios::binary).read(magic, sizeof magic);
    if (std::memcmp(magic,
            "\x7f"
            "ELF",
            4)
        != 0)
        throw Error(error_number::invalid_call, "Shell");
    // Only the owner execute bit is added and the other bits kept through the 07777 mask: mode
    // 0644 becomes 0744, while a file that already has S_IXUSR is left untouched.
    if ((info.st_mode & S_IXUSR) == 0 && chmod(program.c_str(), (info.st_mode & 07777) | S_IXUSR) != 0)
        throw Error(error_number::permission_denied, "Shell");
}

bool has_name(const char* entry, std::string_view name)
{
    std::string_view text(entry);
    // The name must be followed directly by '=': for "FORMS_SCRIPT", "FORMS_SCRIPT=x" matches, but
    // "FORMS_SCRIPTS=x" and a bare "FORMS_SCRIPT" do not.
    return text.size() > name.size() && text.starts_with(name) && text[name.size()] == '=';
}

// This process's environment with the entries a started program learns its
// start from (Process.h) set for program.
std::vector<std::string> child_environment(
    const std::string& program, WindowStyle style, const std::optional<std::string>& command_tail)
{
    // An empty value counts as unset, so start scripts are off.
    const char* scripts = std::getenv("FORMS_START_SCRIPTS");
    bool start_scripts = scripts && *scripts;
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        // Inherited copies are dropped so that the values pushed below are the only ones;
        // FORMS_SCRIPT is dropped only with start scripts on, otherwise the child inherits it
        // unchanged.
        if (has_name(*entry, "TESSARY_WINDOW_STYLE") || has_name(*entry, "TESSARY_COMMAND_TAIL")
            || (start_scripts && has_name(*entry, "FORMS_SCRIPT")))
            continue;
        entries.emplace_back(*entry);
    }
    entries.push_back("TESSARY_WINDOW_STYLE=" + std::string(style_name(style)));
    if (command_tail)
        entries.push_back("TESSARY_COMMAND_TAIL=" + *command_tail);
    if (start_scripts) {
        // Only the file name of program is used: FORMS_START_SCRIPTS=/s and ".../Tessary.exe" give
        // "/s/Tessary.exe.script".
        std::filesystem::path script
            = std::filesystem::path(scripts) / (std::filesystem::path(program).filename().string() + ".script");
        std::error_code error;
        // The error_code overload keeps a failed check from throwing; it then counts as no script,
        // and FORMS_SCRIPT stays unset.
        if (std::filesystem::is_regular_file(script, error))
            entries.push_back("FORMS_SCRIPT=" + script.string());
    }
    return entries;
}

pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style,
    const std::optional<std::string>& command_tail)
{
    check_runnable(program);
    std::vector<std::string> strings { program };
    strings.insert(strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = child_environment(program, style, command_tail);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // What this program wrote stands before what the started one writes.
    std::cout.flush();
    // Both the C++ stream and C stdio are flushed, since the child writes to the same descriptor
    // and either buffer could hold text.
    std::fflush(stdout);
    pid_t child = 0;
    // posix_spawn reports failure as its return value, not through errno; null file actions and
    // attributes let the child inherit descriptors, the current folder and the signal mask.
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

void spawn_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style,
    const std::optional<std::string>& command_tail)
{
    // Reaping before each push keeps ended children from piling up in the list.
    collect_ended_children();
    detached_children().push_back(spawn(program, arguments, style, command_tail));
}

int run_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style,
    const std::optional<std::string>& command_tail)
{
    pid_t child = spawn(program, arguments, style, command_tail);
    int status = 0;
    // An interrupted wait is retried; any other failure gives 128.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return 128;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child killed by signal 9 gives 137; a status that is neither an exit nor a signal gives
    // 128.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

} // namespace platform::shell
