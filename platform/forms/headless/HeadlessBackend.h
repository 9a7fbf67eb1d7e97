#pragma once

#include "platform/forms/Backend.h"
#include "platform/forms/headless/VirtualClock.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::forms {

// A queued answer that the message box shown does not offer (answer yes for an
// OK box). line is the script line that queued it (0 from C++).
class AnswerMismatch : public std::runtime_error {
public:
    AnswerMismatch(int line, const std::string& what)
        : std::runtime_error(what)
        , m_line(line)
    {
    }
    int line() const { return m_line; }

private:
    int m_line;
};

// The deterministic backend: no windows, a virtual clock, and answers that tests
// and scripts queue for message boxes, prompts and file dialogs. An unanswered
// message box takes its first button, an unanswered prompt the empty answer, an
// unanswered file dialog cancels; each such one is printed to standard error.
// Every message box, prompt, file dialog and pop-up menu is written to the
// transcript, as one echo line of the script driver:
//   msgbox "TITLE" "TEXT" BUTTONS ICON -> ANSWER
//   input "TITLE" "MESSAGE" -> "ANSWER"
//   dialog open|save "TITLE" -> "FILE"|cancel
//   popup FORM.MENU
class HeadlessBackend : public Backend {
public:
    HeadlessBackend();
    ~HeadlessBackend() override;

    void queue_answer(Answer answer, int line = 0);
    // nullopt: Cancel.
    void queue_input(std::optional<std::string> text);
    void queue_file(std::optional<std::string> path);

    // Every echo line so far; a copy goes to the echo stream when one is set.
    const std::vector<std::string>& transcript() const { return m_transcript; }
    void set_echo(std::ostream* stream) { m_echo = stream; }
    void echo(const std::string& line);

    VirtualClock& clock() { return m_clock; }
    // Lets milliseconds pass on the virtual clock, firing due timers, until the
    // program finishes.
    void advance(long long milliseconds);

    std::unique_ptr<FormPeer> create_peer(Form& form) override;
    std::unique_ptr<ControlPeer> create_peer(Control& control) override;
    Answer message_box(const MessageBoxRequest& request) override;
    std::string input_box(std::string_view message, std::string_view title) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    void set_clipboard_text(std::string_view text) override;
    std::string clipboard_text() override;
    void set_clipboard_html(std::string_view html) override;
    std::string clipboard_html() override;
    void clear_clipboard() override;
    // "Arial", "Courier New", "Georgia", "Lucida Console", "Tahoma",
    // "Times New Roman", "Trebuchet MS", "Verdana": the same everywhere.
    std::vector<std::string> screen_fonts() override;
    // 1024 x 768 pixels.
    ScreenSize screen_size() override;
    void print_html(std::string_view html, std::string_view title) override;
    // Unattended: the virtual clock follows the real one; ends when the program
    // finishes or no timer is left that could make anything happen.
    int run(Application& application) override;
    // With a modal runner set (the script driver's), it runs until the window
    // is done; without one nobody can answer the window, which stays open as a
    // modeless one would and the show returns.
    void run_modal(Form& form) override;
    void quit() override { }
    // Runs the script through the script driver, answers and echo included.
    int run_script(Application& application, const std::string& script, const std::function<void()>& start) override;
    void program_started(std::string_view command_text, std::string_view style) override;

    // What runs while a window is shown modal: given "done", it goes on with
    // the user's input (the script's lines) until done() holds.
    using ModalRunner = std::function<void(const std::function<bool()>& done)>;
    void set_modal_runner(ModalRunner runner) { m_modal_runner = std::move(runner); }

private:
    struct QueuedAnswer {
        Answer answer;
        int line;
    };
    std::deque<QueuedAnswer> m_answers;
    std::deque<std::optional<std::string>> m_inputs;
    std::deque<std::optional<std::string>> m_files;
    std::vector<std::string> m_transcript;
    std::ostream* m_echo = nullptr;
    VirtualClock m_clock;
    std::string m_clipboard_text;
    std::string m_clipboard_html;
    ModalRunner m_modal_runner;
};

}  // namespace platform::forms
