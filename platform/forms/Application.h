#pragma once

#include "platform/forms/Backend.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform::forms {

class Form;
class Menu;

// What a platform::Error that escapes a handler does after the run-time error
// report: the editor keeps running, the installer programs end at once.
enum class OnRuntimeError { keep_running, end_program };

// Exit statuses of run().
namespace exit_status {
inline constexpr int normal = 0;
inline constexpr int runtime_error = 1;  // ended by a run-time error (OnRuntimeError::end_program)
inline constexpr int script_error = 2;   // unknown script command or path
}  // namespace exit_status

// The running program: its name and command line, its windows, the active window,
// the event dispatcher and the backend. One exists at a time.
//
//   int main(int argc, char** argv)
//   {
//       Application app("My Program", command_line_of(argc, argv), OnRuntimeError::keep_running);
//       return app.run([] { form<Form3>().show(); });
//   }
class Application {
public:
    // The backend: the headless one when FORMS_SCRIPT names a script; else the one
    // FORMS_BACKEND names (headless|qt); else qt when a display is available and a
    // qt backend is registered, headless otherwise.
    Application(std::string program_name, std::string command_line, OnRuntimeError on_error);
    Application(std::string program_name, std::string command_line, OnRuntimeError on_error,
        std::unique_ptr<Backend> backend);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& current();

    // The title of the program's messages.
    const std::string& program_name() const { return m_program_name; }
    const std::string& command_line() const { return m_command_line; }
    Backend& backend() { return *m_backend; }

    // Runs start (which shows the first window) as an event, then the script of
    // FORMS_SCRIPT or the backend's event loop, until the last window unloads or
    // the program ends. Gives the exit status.
    int run(const std::function<void()>& start);

    // The one instance of a window class, created (not loaded) at first use.
    template<class F>
    F& form()
    {
        auto found = m_by_type.find(std::type_index(typeid(F)));
        if (found != m_by_type.end())
            return static_cast<F&>(*found->second);
        auto created = std::make_unique<F>();
        F& instance = *created;
        m_by_type.emplace(std::type_index(typeid(F)), &instance);
        m_forms.push_back(std::move(created));
        return instance;
    }
    // The windows created so far, by name (ignoring ASCII letter case), or null.
    Form* find_form(std::string_view name) const;

    Form* active_form() const { return m_active; }
    // Runs the backend's events until the window, shown modal, is unloaded or
    // hidden; meanwhile only it (and the windows it owns) takes input. Ends
    // the caller's handler when the program ends meanwhile.
    void run_modal(Form& form);
    // Whether a window takes input now: no modal window is shown, or it is the
    // last one shown or a window it owns.
    bool takes_input(const Form& form) const;
    // The top-level menu popped up last and not closed by later input, or null.
    Menu* open_popup() const { return m_open_popup; }
    void set_open_popup(Menu* menu) { m_open_popup = menu; }

    // Runs an event handler as the window system does. A platform::Error that
    // escapes it shows the run-time error report (a message box titled with the
    // program's name: "Run-time error '53':\n\nFile not found", critical icon),
    // then the program keeps running or ends by OnRuntimeError. end_program
    // unwinds to here. Once the program has ended, no handler runs.
    void dispatch(const std::function<void()>& handler);

    // Ended at once, or no window loaded any more.
    bool finished() const;
    int exit_status() const { return m_exit_status; }
    // Ends the program at once: no handler runs after this.
    void end(int status);

    using BackendFactory = std::function<std::unique_ptr<Backend>()>;
    // The registration point of the backends: each registers itself under its
    // name ("headless", "qt") in every program that links it.
    static void register_backend(std::string name, BackendFactory factory);

private:
    friend class Form;
    void activate(Form& form);
    void window_closed(Form& form);
    void window_loaded();
    void window_unloaded();

    std::string m_program_name;
    std::string m_command_line;
    OnRuntimeError m_on_error;
    std::unique_ptr<Backend> m_backend;
    std::vector<std::unique_ptr<Form>> m_forms;
    std::map<std::type_index, Form*> m_by_type;
    std::vector<Form*> m_z_order;  // visible windows, the top one last
    Form* m_active = nullptr;
    std::vector<Form*> m_modal;  // windows shown modal, the last one on top
    Menu* m_open_popup = nullptr;
    int m_loaded_windows = 0;
    bool m_started = false;  // a window loaded, or the start has run
    bool m_ended = false;
    int m_exit_status = exit_status::normal;
    int m_dispatch_depth = 0;
};

// The program's arguments as one command line: argv[1..] joined by blanks.
std::string command_line_of(int argc, char** argv);

}  // namespace platform::forms
