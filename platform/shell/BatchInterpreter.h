#pragma once

#include "platform/shell/CommandText.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The command interpreter's reading of batch files. Lines, one at a time:
//
//   @echo off / echo on / echo TEXT / echo.   echo switch and output ('@' keeps
//                                             a line from being echoed)
//   rem TEXT, :: TEXT, :label                 comments and labels
//   cd [/d] FOLDER, chdir, C:                 the current folder (drive paths,
//                                             relative or native folders)
//   set NAME=VALUE                            an environment variable
//   if [not] exist PATH COMMAND               a command when a file exists
//   if [not] errorlevel N COMMAND             a command when the level is N or more
//   goto LABEL, goto :eof                     jumps
//   call FILE.bat ARGS                        runs another batch file and comes back
//   start ["TITLE"] [/wait] [/min] PROGRAM ARGS   starts a program without waiting
//   exit [/b] [N]                             ends the batch file
//   pause                                     does nothing (no one waits at a console)
//   PROGRAM ARGS                              runs a program found as command texts
//                                             find theirs (ProgramSearch.h) and waits
//                                             for it; a batch file named this way
//                                             runs instead of the rest of this one
//
// Before a line runs, %0 to %9 (the file and its arguments), %* (all arguments),
// %~dp0 (the file's folder with a backslash), %% (one percent sign) and %NAME%
// (an environment variable, CD and ERRORLEVEL included; empty when unset) are
// replaced. Redirections to nul (">nul", "2>nul", "2>&1") are dropped. A program
// that cannot be found writes the interpreter's complaint to err and sets the
// error level to 9009. Nothing runs through a shell.
namespace platform::shell {

class BatchInterpreter {
public:
    // Runs a program (a native path) with arguments; wait tells whether the
    // interpreter waits for it. Gives its exit status (0 when not waited for).
    using ProgramRunner
        = std::function<int(const std::string& program, const std::vector<std::string>& arguments, bool wait)>;

    // Programs run through runner; by default as Process.h runs them, hidden.
    BatchInterpreter(std::ostream& out, std::ostream& err, ProgramRunner runner = {});

    // Runs the batch file at path (a drive or native path); gives the error level
    // it ends with. "File not found" when the file is missing.
    int run_file(std::string_view path, const std::vector<std::string>& arguments);

private:
    enum class Flow { next, stop };
    struct Frame {
        std::string path; // drive or native, as given
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
        std::size_t next = 0;
    };
    std::string expanded(const Frame& frame, std::string_view line) const;
    Flow execute(Frame& frame, std::string_view line);
    void echo(std::string_view rest);
    void change_folder_command(std::string_view rest);
    void change_folder(std::string_view folder);
    void set_variable(std::string_view rest);
    Flow exit(std::string_view rest);
    Flow go_to(Frame& frame, std::string_view rest);
    Flow if_command(Frame& frame, std::string_view rest);
    void call(std::string_view rest);
    void start(std::string_view rest);
    Flow run_line(std::string_view line);
    // Runs a program and waits for it; a missing one is reported (level 9009).
    void run_command(const CommandText& command);

    std::ostream& m_out;
    std::ostream& m_err;
    ProgramRunner m_runner;
    bool m_echo = true;
    int m_error_level = 0;
};

} // namespace platform::shell
