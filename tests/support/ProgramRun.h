#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tessary_test {

// What a finished program left behind.
struct ProgramRun {
    int status = -1; // its exit status; -1 when it did not start or did not exit normally
    std::string output; // its standard output
    std::string errors; // its standard error
};

namespace program_run_detail {

// An open, empty file in the temporary folder that child programs do not
// inherit; path receives its name.
inline int open_temporary_file(std::filesystem::path& path)
{
    std::string name = (std::filesystem::temp_directory_path() / "tessary-run-XXXXXX").string();
    int file = mkostemp(name.data(), O_CLOEXEC);
    if (file < 0)
        throw std::runtime_error("mkostemp");
    path = name;
    return file;
}

// The bytes of a file, which is then removed.
inline std::string take_file(const std::filesystem::path& path)
{
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return bytes;
}

inline std::string_view name_of(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

// This process's environment without the forms settings and the display, with
// FORMS_BACKEND=headless, and with the entries of extra ("NAME=VALUE") in place
// of any of the same name.
inline std::vector<std::string> child_environment(const std::vector<std::string>& extra)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view name = name_of(*entry);
        bool replaced = false;
        for (const auto& given : extra)
            replaced = replaced || name_of(given) == name;
        if (!replaced && !name.starts_with("FORMS_") && name != "DISPLAY" && name != "WAYLAND_DISPLAY")
            entries.emplace_back(*entry);
    }
    entries.emplace_back("FORMS_BACKEND=headless");
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

inline std::vector<char*> pointers_to(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace program_run_detail

// Runs program with arguments in folder and waits for it; no shell is
// involved. Its environment is this process's without the forms settings and
// display variables, with FORMS_BACKEND=headless and with the entries of
// environment ("NAME=VALUE", FORMS_SCRIPT among them when a script drives it)
// in place of any of the same name. Its standard output and standard error are
// captured. The program is made executable first: like the system's program
// start, the tests run copies on the emulated drive, which lack that permission.
inline ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
    const std::filesystem::path& folder, const std::vector<std::string>& environment = {})
{
    using namespace program_run_detail;
    std::error_code ignored;
    std::filesystem::permissions(
        program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add, ignored);
    std::vector<std::string> argument_strings { program.string() };
    argument_strings.insert(argument_strings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointers_to(argument_strings);
    std::vector<std::string> environment_strings = child_environment(environment);
    std::vector<char*> envp = pointers_to(environment_strings);

    std::filesystem::path output_path;
    std::filesystem::path errors_path;
    int output = open_temporary_file(output_path);
    int errors = open_temporary_file(errors_path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    ProgramRun run;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output);
    close(errors);
    run.output = take_file(output_path);
    run.errors = take_file(errors_path);
    return run;
}

} // namespace tessary_test
