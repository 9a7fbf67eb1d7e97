/*
 * Implements the windowless backend. Form peers only echo pop-up menus, and timer peers schedule
 * ticks on a VirtualClock. Message boxes, prompts and file dialogs take answers from three FIFO
 * queues that queue_answer, queue_input and queue_file fill beforehand. Each shown dialog is
 * written by echo to the transcript, and also to the echo stream once set_echo has set one.
 * run_script loads a script, queues its leading answers, calls start and then lets the script
 * driver run. run instead sleeps in real time until each due timer. Both advance and run stop
 * moving the clock once the application reports finished.
 */
#include "platform/forms/headless/HeadlessBackend.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScriptString.h"
#include "platform/forms/Timer.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/headless/ScriptDriver.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace platform::forms {

namespace {

class HeadlessFormPeer : public FormPeer {
public:
    HeadlessFormPeer(HeadlessBackend& backend, Form& form)
        : m_backend(backend)
        , m_form(form)
    {
    }
    void changed(Aspect) override { }
    void activated() override { }
    void popup_menu(Menu& menu) override { m_backend.echo("popup " + m_form.name() + "." + menu.name()); }

private:
    HeadlessBackend& m_backend;
    Form& m_form;
};

// Keeps a timer on the virtual clock: due Interval after it was enabled, set or
// last ticked.
class HeadlessTimerPeer : public ControlPeer {
public:
    HeadlessTimerPeer(VirtualClock& clock, Timer& timer)
        : m_clock(clock)
        , m_timer(timer)
    {
        // The clock keeps a callback that captures this, so the destructor must remove the id
        // before the peer goes away.
        m_id = m_clock.add([this] { tick(); });
        restart();
    }
    ~HeadlessTimerPeer() override { m_clock.remove(m_id); }

    void changed(Aspect aspect) override
    {
        // Other aspects leave the schedule alone. A restart sets the due time to now + Interval,
        // so setting Interval to 500 at virtual time 1200 makes the next tick due at 1700.
        if (aspect == Aspect::timer || aspect == Aspect::enabled)
            restart();
    }

private:
    void restart()
    {
        if (m_timer.Enabled() && m_timer.Interval() > 0)
            m_clock.schedule(m_id, m_clock.now() + m_timer.Interval());
        else
            m_clock.cancel(m_id);
    }
    void tick()
    {
        // Rescheduling before the handler runs lets the handler disable or change the timer and
        // have its own restart win. With Interval 100, a tick at 300 schedules the next one at
        // 400.
        restart();
        input::timer(m_timer);
    }

    VirtualClock& m_clock;
    Timer& m_timer;
    VirtualClock::Id m_id = 0;
};

}  // namespace

HeadlessBackend::HeadlessBackend() = default;
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::queue_answer(Answer answer, int line)
{
    m_answers.push_back({ answer, line });
}

void HeadlessBackend::queue_input(std::optional<std::string> text)
{
    m_inputs.push_back(std::move(text));
}

void HeadlessBackend::queue_file(std::optional<std::string> path)
{
    m_files.push_back(std::move(path));
}

void HeadlessBackend::echo(const std::string& line)
{
    m_transcript.push_back(line);
    if (m_echo)
        *m_echo << line << '\n' << std::flush;
}

void HeadlessBackend::advance(long long milliseconds)
{
    Application& app = Application::current();
    m_clock.advance_to(m_clock.now() + milliseconds, [&app] { return app.finished(); });
}

std::unique_ptr<FormPeer> HeadlessBackend::create_peer(Form& form)
{
    return std::make_unique<HeadlessFormPeer>(*this, form);
}

std::unique_ptr<ControlPeer> HeadlessBackend::create_peer(Control& control)
{
    // Only Timer controls get a peer; every other control gets null.
    if (auto* timer = dynamic_cast<Timer*>(&control))
        return std::make_unique<HeadlessTimerPeer>(m_clock, *timer);
    return nullptr;
}

Answer HeadlessBackend::message_box(const MessageBoxRequest& request)
{
    std::vector<Answer> offered = answers_of(request.buttons);
    std::string shown = "msgbox " + quote(request.title) + " " + quote(request.text) + " "
        + std::string(buttons_name(request.buttons)) + " " + std::string(icon_name(request.icon));
    Answer answer = offered.front();
    if (m_answers.empty()) {
        std::cerr << "unanswered: " << shown << '\n';
    } else {
        // A queued answer is used up even when it does not fit. The AnswerMismatch carries the
        // script line that queued it, so the driver can report that line.
        QueuedAnswer queued = m_answers.front();
        m_answers.pop_front();
        if (std::find(offered.begin(), offered.end(), queued.answer) == offered.end())
            throw AnswerMismatch(queued.line,
                "answer " + std::string(answer_name(queued.answer)) + " does not fit " + shown);
        answer = queued.answer;
    }
    echo(shown + " -> " + std::string(answer_name(answer)));
    return answer;
}

std::string HeadlessBackend::input_box(std::string_view message, std::string_view title)
{
    std::string shown = "input " + quote(title) + " " + quote(message);
    std::string answer;
    if (m_inputs.empty()) {
        std::cerr << "unanswered: " << shown << '\n';
    } else {
        // A queued cancel (nullopt) becomes the empty string, the same as an unanswered prompt.
        answer = m_inputs.front().value_or("");
        m_inputs.pop_front();
    }
    echo(shown + " -> " + quote(answer));
    return answer;
}

std::optional<std::string> HeadlessBackend::file_dialog(const FileDialogRequest& request)
{
    std::string shown = std::string("dialog ") + (request.kind == FileDialogKind::save ? "save " : "open ")
        + quote(request.title);
    std::optional<std::string> chosen;
    if (m_files.empty()) {
        std::cerr << "unanswered: " << shown << '\n';
    } else {
        chosen = m_files.front();
        m_files.pop_front();
    }
    echo(shown + " -> " + (chosen ? quote(*chosen) : std::string("cancel")));
    return chosen;
}

void HeadlessBackend::set_clipboard_text(std::string_view text)
{
    m_clipboard_text = text;
}

std::string HeadlessBackend::clipboard_text()
{
    return m_clipboard_text;
}

void HeadlessBackend::set_clipboard_html(std::string_view html)
{
    m_clipboard_html = html;
}

std::string HeadlessBackend::clipboard_html()
{
    return m_clipboard_html;
}

void HeadlessBackend::clear_clipboard()
{
    m_clipboard_text.clear();
    m_clipboard_html.clear();
}

std::vector<std::string> HeadlessBackend::screen_fonts()
{
    return { "Arial", "Courier New", "Georgia", "Lucida Console", "Tahoma", "Times New Roman", "Trebuchet MS",
        "Verdana" };
}

ScreenSize HeadlessBackend::screen_size()
{
    // 15 units per pixel, so 1024 by 768 pixels is returned as 15360 by 11520.
    return { 1024 * 15, 768 * 15 };
}

// No printer: the page is only echoed by its title.
void HeadlessBackend::print_html(std::string_view, std::string_view title)
{
    echo("printout " + quote(title));
}

void HeadlessBackend::run_modal(Form& form)
{
    // Without a runner this returns at once. With one, it stops once the form unloads or hides, or
    // the program finishes.
    if (m_modal_runner)
        m_modal_runner([&form] { return !form.loaded() || !form.Visible() || Application::current().finished(); });
}

int HeadlessBackend::run_script(Application& application, const std::string& script, const std::function<void()>& start)
{
    ScriptDriver driver(application, *this, std::cout, std::cerr);
    // An unreadable script returns script_error before the echo stream is set, so nothing is
    // written to standard output.
    if (!driver.load_file(script))
        return exit_status::script_error;
    set_echo(&std::cout);
    // A malformed leading answer line gives a non-normal status, and the program's start function
    // never runs.
    if (int status = driver.run_before_start(); status != exit_status::normal)
        return status;
    start();
    return driver.run();
}

void HeadlessBackend::program_started(std::string_view command_text, std::string_view style)
{
    echo("start " + quote(command_text) + " " + std::string(style));
}

int HeadlessBackend::run(Application& application)
{
    using namespace std::chrono;
    // The start time is moved back by the virtual time already passed, so virtual time t maps to
    // real time start + t. With the clock at 2000 and the next due at 2500, the loop sleeps about
    // 500 ms.
    auto start = steady_clock::now() - milliseconds(m_clock.now());
    while (!application.finished()) {
        auto due = m_clock.next_due();
        // With no timer scheduled nothing can happen any more, so the loop ends and returns the
        // application's current exit status.
        if (!due) {
            std::cerr << application.program_name() << ": nothing left to wait for; ending\n";
            break;
        }
        std::this_thread::sleep_until(start + milliseconds(*due));
        m_clock.advance_to(*due, [&application] { return application.finished(); });
    }
    return application.exit_status();
}

}  // namespace platform::forms
