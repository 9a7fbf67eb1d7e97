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
//   start "COMMAND TEXT" STYLE a program start (platform/forms/Services.h)
// BUTTONS: ok okcancel abortretryignore yesnocancel yesno retrycancel;
// ICON: none critical question exclamation information.

#include "platform/forms/headless/ScriptDriver.h"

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

// A script line being run: its words, and what its command reaches (the program,
// the headless backend and the driver's output).
struct Statement {
    Application& app;
    HeadlessBackend& backend;
    std::ostream& out;
    std::ostream& err;
    std::string_view script;
    int line;
    std::string_view text;
    std::vector<ScriptToken> tokens;

    const std::string& command() const { return tokens[0].text; }
    // The words after the command.
    std::size_t argument_count() const { return tokens.size() - 1; }
    // The Nth word after the command (from 1).
    const std::string& word(std::size_t n) const { return tokens[n].text; }
    // The Nth word, which must be a quoted text.
    const std::string& text_argument(std::size_t n) const
    {
        if (!tokens[n].quoted)
            throw ScriptFailure { command() + ": put the text in double quotes" };
        return tokens[n].text;
    }

    Form& form(const std::string& name) const
    {
        Form* form = app.find_form(name);
        if (!form)
            throw ScriptFailure { "unknown path " + name + " (no such window)" };
        return *form;
    }
    // FORM.CONTROL as a control, or null for a path that is just FORM.
    Control* target(const std::string& path, Form*& window) const
    {
        auto parts = split_path(path);
        window = &form(parts[0]);
        if (parts.size() == 1)
            return nullptr;
        Control* control = parts.size() == 2 ? window->find(parts[1]) : nullptr;
        if (!control)
            throw ScriptFailure { "unknown path " + path };
        return control;
    }
    Control& control(const std::string& path) const
    {
        Form* window = nullptr;
        Control* control = target(path, window);
        if (!control)
            throw ScriptFailure { "unknown path " + path + " (a control is needed)" };
        return *control;
    }

    // Input the window or control did not take leaves a note.
    void ignored(bool delivered) const
    {
        if (!delivered)
            err << script << ":" << line << ": " << text << ": ignored (the window or control is hidden or disabled)\n";
    }
    // Runs a statement as code would: failures print as error lines.
    void as_code(const std::function<void()>& statement) const
    {
        try {
            statement();
        } catch (const platform::Error& error) {
            out << "error " << error.number() << " " << quote(error.description()) << "\n";
        } catch (const EndProgram&) {
            app.end(app.exit_status());
        }
    }
};

void click(const Statement& s)
{
    Form* form = nullptr;
    Control* control = s.target(s.word(1), form);
    s.ignored(control ? input::click(*control) : input::click(*form));
}

void dblclick(const Statement& s)
{
    Form* form = nullptr;
    Control* control = s.target(s.word(1), form);
    s.ignored(control && input::double_click(*control));
}

void mousedown(const Statement& s)
{
    int button = s.word(2) == "left" ? mouse_button::left : s.word(2) == "right" ? mouse_button::right : 0;
    if (!button)
        throw ScriptFailure { "mousedown takes left or right" };
    s.ignored(input::mouse_down(s.control(s.word(1)), button));
}

void menu(const Statement& s)
{
    auto* item = dynamic_cast<Menu*>(&s.control(s.word(1)));
    if (!item)
        throw ScriptFailure { "unknown path " + s.word(1) + " (not a menu item)" };
    s.ignored(input::menu(*item));
}

void choose(const Statement& s)
{
    s.ignored(input::choose(s.control(s.word(1)), s.text_argument(2)));
}

void type(const Statement& s)
{
    s.ignored(input::type(s.control(s.word(1)), s.text_argument(2)));
}

void key(const Statement& s)
{
    auto stroke = parse_key(s.word(2));
    if (!stroke)
        throw ScriptFailure { "unknown key " + s.word(2) };
    s.ignored(input::key(s.control(s.word(1)), *stroke));
}

void scroll(const Statement& s)
{
    auto position = whole_number(s.word(2));
    if (!position)
        throw ScriptFailure { "scroll takes a whole number" };
    s.ignored(input::scroll(s.control(s.word(1)), static_cast<int>(*position)));
}

void focus(const Statement& s)
{
    Form* form = nullptr;
    Control* control = s.target(s.word(1), form);
    s.ignored(control ? input::focus(*control) : input::focus(*form));
}

void close_window(const Statement& s)
{
    s.ignored(input::close(s.form(s.word(1))));
}

void select_text(const Statement& s)
{
    s.ignored(input::select(s.control(s.word(1)), s.text_argument(2)));
}

void drop(const Statement& s)
{
    s.ignored(input::drop(s.control(s.word(1))));
}

void answer(const Statement& s)
{
    auto answer = parse_answer(s.word(1));
    if (!answer)
        throw ScriptFailure { "unknown answer " + s.word(1) };
    s.backend.queue_answer(*answer, s.line);
}

// A quoted text, or nothing for cancel.
std::optional<std::string> text_or_cancel(const Statement& s)
{
    if (s.tokens[1].quoted)
        return s.word(1);
    if (s.word(1) != "cancel")
        throw ScriptFailure { s.command() + " takes a quoted text or cancel" };
    return std::nullopt;
}

void input_answer(const Statement& s)
{
    s.backend.queue_input(text_or_cancel(s));
}

void file_answer(const Statement& s)
{
    s.backend.queue_file(text_or_cancel(s));
}

void advance_clock(const Statement& s)
{
    auto milliseconds = whole_number(s.word(1));
    if (!milliseconds || *milliseconds < 0)
        throw ScriptFailure { "wait takes milliseconds" };
    s.backend.advance(*milliseconds);
}

// What print, set and call name: the clipboard, or a window's or control's member.
struct CodePath {
    bool clipboard = false;
    bool clipboard_html = false;
    Form* form = nullptr;
    Control* control = nullptr;
    std::string member;
    std::vector<Value> values;
};

// arguments: the words that follow the command, or 0 for the path and any number of values.
CodePath code_path(const Statement& s, std::size_t arguments)
{
    if (s.argument_count() < 1 || (arguments && s.argument_count() != arguments))
        throw ScriptFailure { s.command() + ": wrong number of arguments" };
    auto parts = split_path(s.word(1));
    if (parts.size() < 2)
        throw ScriptFailure { "unknown path " + s.word(1) + " (a property is needed)" };
    CodePath path;
    for (std::size_t i = 2; i <= s.argument_count(); ++i)
        path.values.push_back(argument_value(s.tokens[i]));
    if (is_member(parts[0], "Clipboard") && parts.size() == 2 && s.command() != "call") {
        path.clipboard = true;
        path.clipboard_html = is_member(parts[1], "HTML");
        if (!path.clipboard_html && !is_member(parts[1], "Text"))
            throw ScriptFailure { "unknown path " + s.word(1) };
        return path;
    }
    path.form = &s.form(parts[0]);
    path.control = parts.size() >= 3 ? path.form->find(parts[1]) : nullptr;
    path.member = joined(parts, path.control ? 2 : 1);
    return path;
}

void print(const Statement& s)
{
    CodePath path = code_path(s, 1);
    s.as_code([&] {
        if (path.clipboard)
            s.out << (path.clipboard_html ? clipboard::html() : clipboard::text()) << "\n";
        else
            s.out << (path.control ? path.control->get(path.member) : path.form->get(path.member)).to_string() << "\n";
    });
}

void set(const Statement& s)
{
    CodePath path = code_path(s, 2);
    const Value& value = path.values[0];
    s.as_code([&] {
        if (path.clipboard && path.clipboard_html)
            clipboard::set_html(value.to_string());
        else if (path.clipboard)
            clipboard::set_text(value.to_string());
        else if (path.control)
            path.control->set(path.member, value);
        else
            path.form->set(path.member, value);
    });
}

void call(const Statement& s)
{
    CodePath path = code_path(s, 0);
    s.as_code([&] {
        Value result = path.control ? path.control->call(path.member, path.values)
                                    : path.form->call(path.member, path.values);
        if (!result.is_empty())
            s.out << result.to_string() << "\n";
    });
}

struct Command {
    std::string_view name;
    // The words that follow the name; print, set and call count their own.
    std::optional<std::size_t> arguments;
    void (*run)(const Statement&);
    // An answer: queued before the program starts when it stands before the
    // script's first other command.
    bool answer = false;
};

const Command k_commands[] = {
    { "click", 1, click },
    { "dblclick", 1, dblclick },
    { "mousedown", 2, mousedown },
    { "menu", 1, menu },
    { "choose", 2, choose },
    { "type", 2, type },
    { "key", 2, key },
    { "scroll", 2, scroll },
    { "focus", 1, focus },
    { "close", 1, close_window },
    { "select", 2, select_text },
    { "drop", 1, drop },
    { "answer", 1, answer, true },
    { "input", 1, input_answer, true },
    { "file", 1, file_answer, true },
    { "wait", 1, advance_clock },
    { "print", std::nullopt, print },
    { "set", std::nullopt, set },
    { "call", std::nullopt, call },
};

const Command* find_command(std::string_view name)
{
    for (const Command& command : k_commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

bool is_answer_command(const std::string& text)
{
    auto tokens = split_script_line(text);
    if (!tokens || tokens->empty())
        return false;
    const Command* command = find_command((*tokens)[0].text);
    return command && command->answer;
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
    auto tokens = split_script_line(line.text);
    if (!tokens)
        throw ScriptFailure { "unterminated string or unknown escape" };
    Statement statement { m_app, m_backend, m_out, m_err, m_name, line.number, line.text, std::move(*tokens) };
    const Command* command = find_command(statement.command());
    if (!command)
        throw ScriptFailure { "unknown command " + statement.command() };
    if (command->arguments && statement.argument_count() != *command->arguments)
        throw ScriptFailure { statement.command() + " takes " + std::to_string(*command->arguments) + " argument(s)" };
    command->run(statement);
}

}  // namespace platform::forms
