#pragma once

#include "tests/support/ProgramRun.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessary_test {

// Runs program like run_program, but waits until it and every program started
// under it have ended: all of them write their standard output and standard
// error into one pipe, which is read until the last of them has closed it. No
// clock is involved; a program that never ends is ended by the test's timeout.
// The program is not made executable first: it must be runnable as it lies.
// The output holds standard output and standard error in the order written;
// errors stays empty.
inline ProgramRun run_program_tree(const std::filesystem::path& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& folder, const std::vector<std::string>& environment = {})
{
    using namespace program_run_detail;
    std::vector<std::string> argument_strings { program.string() };
    argument_strings.insert(argument_strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointers_to(argument_strings);
    std::vector<std::string> environment_strings = child_environment(environment);
    std::vector<char*> envp = pointers_to(environment_strings);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    ProgramRun run;
    bool started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char buffer[4096];
    for (;;) {
        ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    if (started) {
        int status = 0;
        waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

} // namespace tessary_test
