#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The script driver: with FORMS_SCRIPT naming a script file, a program runs on the
// headless backend, which hands the script to it. The exact semantics are
// described at the top of ScriptDriver.cpp.
namespace platform::forms {

class Application;
class HeadlessBackend;

class ScriptDriver {
public:
    // Echo lines and print output go to out, complaints to err.
    ScriptDriver(Application& application, HeadlessBackend& backend, std::ostream& out, std::ostream& err);

    // Reads the script; false (after a message) when the file cannot be read.
    bool load_file(const std::string& path);
    void load_text(std::string_view text, std::string name);

    // Queues the answers the script gives before its first other command, so
    // that the program's start-up can use them. Gives 0, or 2 for a bad line.
    int run_before_start();
    // Runs the other commands, after the program's start-up; gives the exit
    // status.
    int run();

private:
    struct Line {
        int number;
        std::string text;
    };
    void execute(const Line& line);
    int fail(const Line& line, const std::string& message);
    // Runs lines until done() holds, the script ends (ending the program) or
    // the program ends.
    void run_until(const std::function<bool()>& done);
    // A bad line: the message, and the program ends with exit status 2.
    void stop(const Line& line, const std::string& message);

    Application& m_app;
    HeadlessBackend& m_backend;
    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_name;
    std::vector<Line> m_lines;
    std::size_t m_next = 0;
    int m_depth = 0;  // run_until calls under way
};

}  // namespace platform::forms
