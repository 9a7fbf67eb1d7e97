/*
 * Runs a batch file one line at a time. run_file loads the file into a Frame whose next index is
 * the cursor. Each line is expanded just before it runs, so a set or a new error level affects the
 * lines after it. execute then dispatches built-in commands by their first word and hands anything
 * else to m_runner. Flow::stop ends the loop, and the echo switch and error level persist across
 * lines and into nested interpreters for called batch files.
 */
#include "platform/shell/BatchInterpreter.h"

#include "platform/encoding/Charset.h"
#include "platform/error/Error.h"
#include "platform/files/DrivePath.h"
#include "platform/files/FileContent.h"
#include "platform/shell/CommandText.h"
#include "platform/shell/Process.h"
#include "platform/shell/ProgramPath.h"
#include "platform/shell/ProgramSearch.h"
#include "platform/text/Lines.h"
#include "platform/text/Utf8.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <unistd.h>

namespace platform::shell {

namespace {

std::string_view trimmed_left(std::string_view s)
{
    auto first = s.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view {} : s.substr(first);
}

std::string_view trimmed(std::string_view s)
{
    s = trimmed_left(s);
    // The right end also drops carriage returns, so a '\r' left at a line's end never reaches a
    // command or a label comparison.
    auto last = s.find_last_not_of(" \t\r");
    return last == std::string_view::npos ? std::string_view {} : s.substr(0, last + 1);
}

// The first word of line (up to a blank) and the text after it.
std::pair<std::string_view, std::string_view> first_word(std::string_view line)
{
    // Example: "goto   end " gives {"goto", "end "}; a line with no blank gives the whole line and
    // an empty rest.
    line = trimmed_left(line);
    std::size_t end = line.find_first_of(" \t");
    if (end == std::string_view::npos)
        return { line, {} };
    return { line.substr(0, end), trimmed_left(line.substr(end)) };
}

bool is(std::string_view word, std::string_view name)
{
    return text::equal_ignoring_case(word, name);
}

// line without its redirections to nul.
std::string without_nul_redirections(std::string_view line)
{
    // Cuts the line at blanks and tabs and drops each whole word equal, ignoring case, to a
    // redirection, together with the blanks after it; "dir>nul" stays. Example: "copy a b >nul
    // 2>&1" becomes "copy a b ", trimmed to "copy a b".
    std::string out;
    std::vector<std::string> kept;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string word(line.substr(start, i - start));
        std::string folded = text::fold_case(word);
        bool redirection = folded == ">nul" || folded == "1>nul" || folded == "2>nul" || folded == ">>nul"
            || folded == "2>&1" || folded == "1>&2";
        if (!redirection)
            out.append(line.substr(start, i - start));
        std::size_t blanks = i;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (!redirection)
            out.append(line.substr(blanks, i - blanks));
    }
    return std::string(trimmed(out));
}

std::string current_folder()
{
    // The error_code overload keeps a failure to read the current folder from throwing; the path
    // is then empty.
    std::error_code error;
    return drive_path_of(std::filesystem::current_path(error).string());
}

std::string environment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

} // namespace

BatchInterpreter::BatchInterpreter(std::ostream& out, std::ostream& err, ProgramRunner runner)
    : m_out(out)
    , m_err(err)
    , m_runner(std::move(runner))
{
    if (!m_runner) {
        m_runner = [](const std::string& program, const std::vector<std::string>& arguments, bool wait) {
            if (wait)
                return run_program(program, arguments, WindowStyle::hidden);
            spawn_program(program, arguments, WindowStyle::normal_focus);
            return 0;
        };
    }
}

int BatchInterpreter::run_file(std::string_view path, const std::vector<std::string>& arguments)
{
    // The whole file is read and split before any line runs, so goto can jump backward or forward
    // by index.
    Frame frame { std::string(path), arguments, text::lines_of(encoding::decode_utf8(files::read_file(path))), 0 };
    while (frame.next < frame.lines.size()) {
        // next is advanced before the line executes, so a goto that sets frame.next is not undone
        // by the loop.
        std::string line = expanded(frame, frame.lines[frame.next++]);
        if (execute(frame, line) == Flow::stop)
            break;
    }
    return m_error_level;
}

std::string BatchInterpreter::expanded(const Frame& frame, std::string_view line) const
{
    std::string out;
    // One pass over the line: text produced by an expansion is not scanned again, so a value
    // containing '%' is copied literally.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%' || i + 1 >= line.size()) {
            out += line[i];
            continue;
        }
        char next = line[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next >= '0' && next <= '9') {
            // Only one digit is read, so %12 gives argument 1 followed by "2"; an index past the
            // arguments expands to nothing.
            std::size_t index = static_cast<std::size_t>(next - '0');
            if (index == 0)
                out += frame.path;
            else if (index <= frame.arguments.size())
                out += frame.arguments[index - 1];
            ++i;
        } else if (next == '*') {
            for (std::size_t a = 0; a < frame.arguments.size(); ++a)
                out += (a ? " " : "") + frame.arguments[a];
            ++i;
        } else if (line.substr(i + 1, 4) == "~dp0") {
            std::string native = std::filesystem::absolute(files::native_path(frame.path)).string();
            std::string folder = drive_path_of(std::filesystem::path(native).parent_path().string());
            out += folder.ends_with('\\') || folder.ends_with('/') ? folder : folder + "\\";
            i += 4;
        } else if (std::size_t close = line.find('%', i + 1); close != std::string_view::npos) {
            std::string name(line.substr(i + 1, close - i - 1));
            if (is(name, "CD"))
                out += current_folder();
            else if (is(name, "ERRORLEVEL"))
                out += std::to_string(m_error_level);
            else
                out += environment(name);
            i = close;
        } else {
            out += line[i];
        }
    }
    return out;
}

BatchInterpreter::Flow BatchInterpreter::execute(Frame& frame, std::string_view raw)
{
    std::string_view line = trimmed(raw);
    bool quiet = false;
    while (!line.empty() && line.front() == '@') {
        quiet = true;
        line = trimmed_left(line.substr(1));
    }
    if (line.empty())
        return Flow::next;
    // Echo shows the line after expansion but before nul redirections are removed; label lines are
    // never echoed.
    if (m_echo && !quiet && line.front() != ':')
        m_out << current_folder() << ">" << line << "\n";
    std::string command_line = without_nul_redirections(line);
    line = command_line;
    if (line.empty() || line.front() == ':')
        return Flow::next;
    // Tested before first_word because "echo." has no blank after the word: "echo.Done" prints
    // "Done", "echo." an empty line.
    if (is(line.substr(0, 5), "echo.")) {
        m_out << line.substr(5) << "\n";
        return Flow::next;
    }
    auto [word, rest] = first_word(line);
    if (is(word, "rem") || is(word, "pause"))
        return Flow::next;
    if (is(word, "echo"))
        echo(rest);
    else if (is(word, "cd") || is(word, "chdir"))
        change_folder_command(rest);
    else if (word.size() == 2 && word[1] == ':' && std::isalpha(static_cast<unsigned char>(word[0])) && rest.empty())
        change_folder(std::string(word) + "\\");
    else if (is(word, "set"))
        set_variable(rest);
    else if (is(word, "exit"))
        return exit(rest);
    else if (is(word, "goto"))
        return go_to(frame, rest);
    else if (is(word, "if"))
        return if_command(frame, rest);
    else if (is(word, "call"))
        call(rest);
    else if (is(word, "start"))
        start(rest);
    else
        return run_line(line);
    return Flow::next;
}

void BatchInterpreter::echo(std::string_view rest)
{
    // Only a bare "on" or "off" switches echo; "echo" alone reports the switch, and anything else
    // is printed unchanged, inner blanks included.
    if (is(trimmed(rest), "off"))
        m_echo = false;
    else if (is(trimmed(rest), "on"))
        m_echo = true;
    else if (rest.empty())
        m_out << "ECHO is " << (m_echo ? "on." : "off.") << "\n";
    else
        m_out << rest << "\n";
}

void BatchInterpreter::change_folder_command(std::string_view rest)
{
    // "/d" is only stripped, in any letter case; surrounding double quotes are removed, and no
    // folder prints the current one.
    std::string_view folder = trimmed(rest);
    if (is(folder.substr(0, 2), "/d"))
        folder = trimmed(folder.substr(2));
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
        folder = folder.substr(1, folder.size() - 2);
    if (folder.empty())
        m_out << current_folder() << "\n";
    else
        change_folder(folder);
}

void BatchInterpreter::set_variable(std::string_view rest)
{
    // Blanks around '=' stay part of the name and value, so "set A = b" sets "A " to " b"; a
    // missing '=' or empty name does nothing.
    std::size_t equals = rest.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    std::string name(rest.substr(0, equals));
    std::string value(rest.substr(equals + 1));
    if (value.empty())
        unsetenv(name.c_str());
    else
        setenv(name.c_str(), value.c_str(), 1);
}

BatchInterpreter::Flow BatchInterpreter::exit(std::string_view rest)
{
    // "exit /b 3" and "exit 3" both set the level to 3; atoi reads non-numeric text as 0, and
    // without a number the level is kept.
    auto [option, code] = first_word(rest);
    std::string_view number = trimmed(is(option, "/b") ? code : option);
    if (!number.empty())
        m_error_level = std::atoi(std::string(number).c_str());
    return Flow::stop;
}

BatchInterpreter::Flow BatchInterpreter::go_to(Frame& frame, std::string_view rest)
{
    std::string label(trimmed(rest));
    if (!label.empty() && label.front() == ':')
        label.erase(0, 1);
    if (is(label, "eof"))
        return Flow::stop;
    // The scan always starts at the first line, so the first match wins; "::" lines are never
    // labels, and ":end here" matches "goto end".
    for (std::size_t i = 0; i < frame.lines.size(); ++i) {
        std::string_view candidate = trimmed(frame.lines[i]);
        if (candidate.starts_with(':') && !candidate.starts_with("::")
            && is(first_word(candidate.substr(1)).first, label)) {
            frame.next = i + 1;
            return Flow::next;
        }
    }
    m_err << "The system cannot find the batch label specified - " << label << "\n";
    return Flow::stop;
}

BatchInterpreter::Flow BatchInterpreter::if_command(Frame& frame, std::string_view rest)
{
    auto [test, after] = first_word(rest);
    bool negate = is(test, "not");
    if (negate)
        std::tie(test, after) = first_word(after);
    std::string_view operand;
    std::string_view command;
    if (!after.empty() && after.front() == '"') {
        std::size_t close = after.find('"', 1);
        operand = after.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        command = close == std::string_view::npos ? std::string_view {} : trimmed_left(after.substr(close + 1));
    } else {
        std::tie(operand, command) = first_word(after);
    }
    bool holds = false;
    if (is(test, "exist")) {
        std::error_code error;
        holds = std::filesystem::exists(files::native_path(operand), error);
    } else if (is(test, "errorlevel")) {
        // The test holds when the level is N or higher, e.g. level 2 passes "errorlevel 1"; a
        // non-numeric N reads as 0.
        holds = m_error_level >= std::atoi(std::string(operand).c_str());
    } else {
        m_err << "The syntax of the command is incorrect.\n";
        return Flow::next;
    }
    // holds != negate inverts the test under "not". The command runs with a leading '@' so it is
    // not echoed twice, and its Flow is returned so a goto or exit inside acts on this file.
    if (holds != negate && !command.empty())
        return execute(frame, std::string("@") + std::string(command));
    return Flow::next;
}

void BatchInterpreter::call(std::string_view rest)
{
    CommandText called = parse_command_text(rest);
    std::string program = find_program(called.program);
    if (program.empty() || !is_batch_file(program)) {
        run_command(called);
        return;
    }
    // The nested interpreter starts at level 0 with the caller's echo switch; its level and echo
    // switch are copied back, so "@echo off" in the called file stays in effect.
    BatchInterpreter nested(m_out, m_err, m_runner);
    nested.m_echo = m_echo;
    m_error_level = nested.run_file(program, called.arguments);
    m_echo = nested.m_echo;
}

void BatchInterpreter::start(std::string_view rest)
{
    std::string_view args = trimmed_left(rest);
    // Any leading quoted text is taken as the title, so a quoted program path must follow a title,
    // even an empty "".
    if (!args.empty() && args.front() == '"') { // the window title
        std::size_t close = args.find('"', 1);
        args = close == std::string_view::npos ? std::string_view {} : trimmed_left(args.substr(close + 1));
    }
    bool wait = false;
    // Every leading word starting with '/' is consumed as an option; only /wait has an effect,
    // others such as /min are ignored.
    while (!args.empty() && args.front() == '/') {
        auto [option, after] = first_word(args);
        wait = wait || is(option, "/wait");
        args = after;
    }
    CommandText command = parse_command_text(args);
    std::string program = find_program(command.program);
    try {
        if (!program.empty()) {
            m_error_level = m_runner(program, command.arguments, wait);
            return;
        }
    } catch (const Error&) {
    }
    m_err << "The system cannot find the file " << command.program << ".\n";
    m_error_level = 9009;
}

// A program line; a batch file named this way takes over from this one.
BatchInterpreter::Flow BatchInterpreter::run_line(std::string_view line)
{
    // The nested file's final level becomes this file's, and its echo switch is not copied back
    // because this file ends here.
    CommandText command = parse_command_text(line);
    std::string program = find_program(command.program);
    if (program.empty() || !is_batch_file(program)) {
        run_command(command);
        return Flow::next;
    }
    BatchInterpreter nested(m_out, m_err, m_runner);
    nested.m_echo = m_echo;
    m_error_level = nested.run_file(program, command.arguments);
    return Flow::stop;
}

void BatchInterpreter::run_command(const CommandText& command)
{
    std::string program = find_program(command.program);
    if (!program.empty()) {
        try {
            m_error_level = m_runner(program, command.arguments, true);
            return;
        } catch (const Error&) {
        }
    }
    m_err << "'" << command.program << "' is not recognized as an internal or external command,\n"
          << "operable program or batch file.\n";
    m_error_level = 9009;
}

void BatchInterpreter::change_folder(std::string_view folder)
{
    std::string native = files::native_path(folder);
    if (chdir(native.c_str()) != 0)
        m_err << "The system cannot find the path specified.\n";
}

} // namespace platform::shell
