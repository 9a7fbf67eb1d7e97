// The script driver.
//
// A script is a text file, one command a line. Blank lines and lines whose first
// non-blank character is '#' are skipped. Words are separated by blanks; strings
// stand in double quotes with the escapes \" \\ \n \r \t. PATH names a window
// ("Form1") or a control of it ("Form1.Text4"); PATH.Property continues with a
// property path that the control itself resolves ("Form1.Text4.Text",
// "Form1.List1.List(2)", "Form1.DHTMLEdit1.activeElement.innerHTML"). Names ignore
// ASCII letter case; a window the program has not used yet is unknown.
// "Clipboard.Text" and "Clipboard.HTML" name the clipboard.
//
// When it runs:
// 1. The answer, input and file commands that stand before the script's first
//    other command are queued before the program starts.
// 2. The program starts: its start function runs (showing its first window, whose
//    Load runs inside). The virtual clock stands at 0.
// 3. The other commands run one after the other. Each runs to its end, with every
//    handler it raises, before the next; the virtual clock moves only in wait, so
//    no timer ticks between two commands. A window shown modal takes the commands
//    that follow while it is open (its show returns once it is unloaded or
//    hidden); meanwhile input aimed at other windows is ignored.
// 4. When the program ends (its last window unloads, it ends at once, or a run-time
//    error ends it), the script stops there and the exit status is the program's
//    (0, or 1 after a run-time error that ends it). When the script ends, the
//    program exits at once with status 0: no handler runs, no window unloads.
// 5. An unknown command, a path that names no window, control or member, an item a
//    list does not hold, a malformed argument or a queued answer that the message
//    box shown does not offer ends the run with exit status 2 and a message on
//    standard error naming the script and the line.
//
// Input commands act as the user's input (platform/forms/UserInput.h): aimed at a
// window that is hidden or disabled, or at a control that is hidden or disabled,
// they are ignored, with a note on standard error.
//   click PATH                 mouse press, release and click (a window: its Click)
//   dblclick PATH              a click, then DblClick
//   mousedown PATH left|right  a mouse press alone, at 0,0
//   menu FORM.ITEM             runs a menu item (an item of an invisible top-level
//                              menu only while that menu is popped up)
//   choose PATH "item"         chooses a list, combo, drive or folder list's item
//   type PATH "text"           per character: key down, key press, the change, key up
//   key PATH KEY               Ctrl+S, F5, Escape, Backspace, Enter, Del, Shift+F1...:
//                              the window's menu shortcuts take it first
//   scroll PATH N              moves a slider to N (Scroll, then Change)
//   focus PATH                 gives a control the focus, or activates a window
//   close FORM                 the close box (nothing for a window without one)
//   select PATH "text"         selects the first occurrence of a visible text
//   drop PATH                  a control dragged and dropped on the control
// Code's commands act as a handler's statement would, whatever the window's state:
//   set PATH.Property VALUE    VALUE: "string", a number, True or False
//   print PATH.Property        writes the value and one line end (True/False, decimal)
//   call PATH.Method ARG...    the result, when there is one, is printed as print
//                              does; a failure of print, set or call prints
//                              error NUMBER "DESCRIPTION"
// Answers and time:
//   answer ok|cancel|yes|no|abort|retry|ignore   for the next message box
//   input "text"|cancel        for the next prompt (cancel gives "")
//   file "path"|cancel         for the next open or save dialog
//   wait MS                    advances the virtual clock; due timers tick in order
//
// Echo lines, written to standard output in the order things happen:
//   msgbox "TITLE" "TEXT" BUTTONS ICON -> ANSWER
//   input "TITLE" "MESSAGE" -> "ANSWER"
//   dialog open|save "TITLE" -> "FILE"|cancel
//   popup FORM.MENU            a pop-up menu was shown (choose its item with menu)
//   start "COMMAND TEXT" STYLE a program start (echo_program_start)
// BUTTONS: ok okcancel abortretryignore yesnocancel yesno retrycancel;
// ICON: none critical question exclamation information.

#include "platform/forms/ScriptDriver.h"

#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScriptString.h"
#include "platform/forms/Services.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/headless/HeadlessBackend.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace platform::forms {

namespace {

// A script error: exit status 2 with this message.
struct ScriptFailure {
    std::string message;
};

bool is_comment_or_blank(const std::string& text)
{
    auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos || text[first] == '#';
}

bool is_answer_command(const std::string& text)
{
    auto tokens = split_script_line(text);
    if (!tokens || tokens->empty())
        return false;
    const std::string& command = (*tokens)[0].text;
    return command == "answer" || command == "input" || command == "file";
}

std::optional<long long> whole_number(std::string_view text)
{
    long long n = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return n;
}

Value argument_value(const ScriptToken& token)
{
    if (token.quoted)
        return token.text;
    if (is_member(token.text, "True"))
        return true;
    if (is_member(token.text, "False"))
        return false;
    double n = 0;
    auto result = std::from_chars(token.text.data(), token.text.data() + token.text.size(), n);
    if (token.text.empty() || result.ec != std::errc() || result.ptr != token.text.data() + token.text.size())
        throw ScriptFailure { "bad value " + token.text + " (quote strings)" };
    return n;
}

std::vector<std::string> split_path(std::string_view path)
{
    std::vector<std::string> parts;
    int depth = 0;
    std::string part;
    for (char c : path) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (c == '.' && depth == 0) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t from)
{
    std::string text;
    for (std::size_t i = from; i < parts.size(); ++i)
        text += (i > from ? "." : "") + parts[i];
    return text;
}

}  // namespace

ScriptDriver::ScriptDriver(Application& application, HeadlessBackend& backend, std::ostream& out, std::ostream& err)
    : m_app(application)
    , m_backend(backend)
    , m_out(out)
    , m_err(err)
{
}

bool ScriptDriver::load_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        m_err << path << ": cannot read the script\n";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    load_text(text.str(), path);
    return true;
}

void ScriptDriver::load_text(std::string_view text, std::string name)
{
    m_name = std::move(name);
    m_lines.clear();
    m_next = 0;
    int number = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string line(text.substr(0, end));
        ++number;
        if (!is_comment_or_blank(line))
            m_lines.push_back({ number, line });
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

int ScriptDriver::fail(const Line& line, const std::string& message)
{
    m_err << m_name << ":" << line.number << ": " << message << "\n";
    return exit_status::script_error;
}

int ScriptDriver::run_before_start()
{
    while (m_next < m_lines.size() && is_answer_command(m_lines[m_next].text)) {
        const Line& line = m_lines[m_next++];
        try {
            execute(line);
        } catch (const ScriptFailure& failure) {
            return fail(line, failure.message);
        }
    }
    return exit_status::normal;
}

int ScriptDriver::run()
{
    // A window shown modal takes the lines that follow until it is done.
    m_backend.set_modal_runner([this](const std::function<bool()>& done) { run_until(done); });
    struct Unset {
        HeadlessBackend& backend;
        ~Unset() { backend.set_modal_runner(nullptr); }
    } unset { m_backend };
    run_until([] { return false; });
    return m_app.exit_status();
}

void ScriptDriver::run_until(const std::function<bool()>& done)
{
    ++m_depth;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth { m_depth };
    while (m_next < m_lines.size() && !done()) {
        if (m_app.finished()) {
            m_err << m_name << ":" << m_lines[m_next].number << ": the program has ended; the script stops here\n";
            return;
        }
        const Line& line = m_lines[m_next++];
        try {
            execute(line);
        } catch (const ScriptFailure& failure) {
            return stop(line, failure.message);
        } catch (const UnknownMember& unknown) {
            return stop(line, unknown.what());
        } catch (const AnswerMismatch& mismatch) {
            Line answered { mismatch.line() ? mismatch.line() : line.number, {} };
            return stop(answered, mismatch.what());
        }
    }
    // The script's end ends the program at once.
    if (m_next >= m_lines.size() && !m_app.finished())
        m_app.end(exit_status::normal);
}

void ScriptDriver::stop(const Line& line, const std::string& message)
{
    m_app.end(fail(line, message));
    // Inside a handler (a window shown modal), no more of it runs.
    if (m_depth > 1)
        throw EndProgram {};
}

void ScriptDriver::execute(const Line& line)
{
    auto parsed = split_script_line(line.text);
    if (!parsed)
        throw ScriptFailure { "unterminated string or unknown escape" };
    const std::vector<ScriptToken>& tokens = *parsed;
    const std::string& command = tokens[0].text;
    auto arguments = [&](std::size_t count) {
        if (tokens.size() != count + 1)
            throw ScriptFailure { command + " takes " + std::to_string(count) + " argument(s)" };
    };
    auto string_argument = [&](std::size_t index) -> const std::string& {
        if (!tokens[index].quoted)
            throw ScriptFailure { command + ": put the text in double quotes" };
        return tokens[index].text;
    };
    auto find_form = [&](const std::string& name) -> Form& {
        Form* form = m_app.find_form(name);
        if (!form)
            throw ScriptFailure { "unknown path " + name + " (no such window)" };
        return *form;
    };
    // FORM.CONTROL as a control, or null for a path that is just FORM.
    auto target = [&](const std::string& path, Form*& form) -> Control* {
        auto parts = split_path(path);
        form = &find_form(parts[0]);
        if (parts.size() == 1)
            return nullptr;
        Control* control = parts.size() == 2 ? form->find(parts[1]) : nullptr;
        if (!control)
            throw ScriptFailure { "unknown path " + path };
        return control;
    };
    auto control_target = [&](const std::string& path) -> Control& {
        Form* form = nullptr;
        Control* control = target(path, form);
        if (!control)
            throw ScriptFailure { "unknown path " + path + " (a control is needed)" };
        return *control;
    };
    auto ignored = [&](bool delivered) {
        if (!delivered)
            m_err << m_name << ":" << line.number << ": " << line.text
                  << ": ignored (the window or control is hidden or disabled)\n";
    };
    // Runs a statement as code would: failures print as error lines.
    auto as_code = [&](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const platform::Error& error) {
            m_out << "error " << error.number() << " " << quote(error.description()) << "\n";
        } catch (const EndProgram&) {
            m_app.end(m_app.exit_status());
        }
    };

    if (command == "click" || command == "dblclick") {
        arguments(1);
        Form* form = nullptr;
        Control* control = target(tokens[1].text, form);
        if (!control)
            return ignored(command == "click" && input::click(*form));
        return ignored(command == "click" ? input::click(*control) : input::double_click(*control));
    }
    if (command == "mousedown") {
        arguments(2);
        int button = tokens[2].text == "left" ? mouse_button::left : tokens[2].text == "right" ? mouse_button::right : 0;
        if (!button)
            throw ScriptFailure { "mousedown takes left or right" };
        return ignored(input::mouse_down(control_target(tokens[1].text), button));
    }
    if (command == "menu") {
        arguments(1);
        auto* item = dynamic_cast<Menu*>(&control_target(tokens[1].text));
        if (!item)
            throw ScriptFailure { "unknown path " + tokens[1].text + " (not a menu item)" };
        return ignored(input::menu(*item));
    }
    if (command == "choose") {
        arguments(2);
        return ignored(input::choose(control_target(tokens[1].text), string_argument(2)));
    }
    if (command == "type") {
        arguments(2);
        return ignored(input::type(control_target(tokens[1].text), string_argument(2)));
    }
    if (command == "key") {
        arguments(2);
        auto stroke = parse_key(tokens[2].text);
        if (!stroke)
            throw ScriptFailure { "unknown key " + tokens[2].text };
        return ignored(input::key(control_target(tokens[1].text), *stroke));
    }
    if (command == "scroll") {
        arguments(2);
        auto position = whole_number(tokens[2].text);
        if (!position)
            throw ScriptFailure { "scroll takes a whole number" };
        return ignored(input::scroll(control_target(tokens[1].text), static_cast<int>(*position)));
    }
    if (command == "focus") {
        arguments(1);
        Form* form = nullptr;
        Control* control = target(tokens[1].text, form);
        return ignored(control ? input::focus(*control) : input::focus(*form));
    }
    if (command == "close") {
        arguments(1);
        Form& form = find_form(tokens[1].text);
        return ignored(input::close(form));
    }
    if (command == "select") {
        arguments(2);
        return ignored(input::select(control_target(tokens[1].text), string_argument(2)));
    }
    if (command == "drop") {
        arguments(1);
        return ignored(input::drop(control_target(tokens[1].text)));
    }
    if (command == "answer") {
        arguments(1);
        auto answer = parse_answer(tokens[1].text);
        if (!answer)
            throw ScriptFailure { "unknown answer " + tokens[1].text };
        m_backend.queue_answer(*answer, line.number);
        return;
    }
    if (command == "input" || command == "file") {
        arguments(1);
        std::optional<std::string> given;
        if (tokens[1].quoted)
            given = tokens[1].text;
        else if (tokens[1].text != "cancel")
            throw ScriptFailure { command + " takes a quoted text or cancel" };
        if (command == "input")
            m_backend.queue_input(given);
        else
            m_backend.queue_file(given);
        return;
    }
    if (command == "wait") {
        arguments(1);
        auto milliseconds = whole_number(tokens[1].text);
        if (!milliseconds || *milliseconds < 0)
            throw ScriptFailure { "wait takes milliseconds" };
        m_backend.advance(*milliseconds);
        return;
    }
    if (command == "print" || command == "set" || command == "call") {
        if (tokens.size() < 2 || (command == "print" && tokens.size() != 2) || (command == "set" && tokens.size() != 3))
            throw ScriptFailure { command + ": wrong number of arguments" };
        auto parts = split_path(tokens[1].text);
        if (parts.size() < 2)
            throw ScriptFailure { "unknown path " + tokens[1].text + " (a property is needed)" };
        std::vector<Value> values;
        for (std::size_t i = 2; i < tokens.size(); ++i)
            values.push_back(argument_value(tokens[i]));
        if (is_member(parts[0], "Clipboard") && parts.size() == 2 && command != "call") {
            bool html = is_member(parts[1], "HTML");
            if (!html && !is_member(parts[1], "Text"))
                throw ScriptFailure { "unknown path " + tokens[1].text };
            return as_code([&] {
                if (command == "print")
                    m_out << (html ? clipboard::html() : clipboard::text()) << "\n";
                else if (html)
                    clipboard::set_html(values[0].to_string());
                else
                    clipboard::set_text(values[0].to_string());
            });
        }
        Form& form = find_form(parts[0]);
        Control* control = parts.size() >= 3 ? form.find(parts[1]) : nullptr;
        std::string member = joined(parts, control ? 2 : 1);
        return as_code([&] {
            if (command == "print") {
                Value value = control ? control->get(member) : form.get(member);
                m_out << value.to_string() << "\n";
            } else if (command == "set") {
                if (control)
                    control->set(member, values[0]);
                else
                    form.set(member, values[0]);
            } else {
                Value result = control ? control->call(member, values) : form.call(member, values);
                if (!result.is_empty())
                    m_out << result.to_string() << "\n";
            }
        });
    }
    throw ScriptFailure { "unknown command " + command };
}

void echo_program_start(std::string_view command_text, std::string_view style)
{
    if (auto* headless = dynamic_cast<HeadlessBackend*>(&Application::current().backend()))
        headless->echo("start " + quote(command_text) + " " + std::string(style));
}

}  // namespace platform::forms
