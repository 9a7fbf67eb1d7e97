/*
 * Keeps the one running Application reachable through a global pointer, picks its backend from the
 * environment, and runs event handlers through dispatch, which turns an escaping platform::Error
 * into the run-time error report and an EndProgram into the end of the program. Forms report
 * loads, unloads, activation and closing through the private calls, which keep the loaded-window
 * count, the z-order and the active window; the count, m_started and m_ended make up finished().
 */
#include "platform/forms/Application.h"

#include "platform/error/Error.h"
#include "platform/forms/ErrorMode.h"
#include "platform/forms/Form.h"
#include "platform/forms/Services.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace platform::forms {

namespace {

Application* g_current = nullptr;

std::map<std::string, Application::BackendFactory>& backend_factories()
{
    // A function-local static, so backends registering from static initializers of other files
    // find the map already constructed.
    static std::map<std::string, Application::BackendFactory> factories;
    return factories;
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::unique_ptr<Backend> chosen_backend()
{
    std::string name = environment("FORMS_BACKEND");
    if (!environment("FORMS_SCRIPT").empty()) {
        name = "headless";
    } else if (name.empty()) {
        bool display = !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
        name = display && backend_factories().contains("qt") ? "qt" : "headless";
    }
    auto factory = backend_factories().find(name);
    if (factory == backend_factories().end()) {
        std::cerr << "FORMS_BACKEND: no backend named \"" << name << "\"\n";
        // An unknown name exits at once with the script-error status, before any window exists.
        std::exit(exit_status::script_error);
    }
    return factory->second();
}

}  // namespace

void end_program()
{
    throw EndProgram {};
}

Application::Application(std::string program_name, std::string command_line, OnRuntimeError on_error)
    : Application(std::move(program_name), std::move(command_line), on_error, chosen_backend())
{
}

Application::Application(std::string program_name, std::string command_line, OnRuntimeError on_error,
    std::unique_ptr<Backend> backend)
    : m_program_name(std::move(program_name))
    , m_command_line(std::move(command_line))
    , m_on_error(on_error)
    , m_backend(std::move(backend))
{
    g_current = this;
}

Application::~Application()
{
    // The forms go first, while g_current still points here, so code run by their destruction can
    // still reach current().
    m_forms.clear();
    g_current = nullptr;
}

Application& Application::current()
{
    if (!g_current)
        throw std::logic_error("no platform::forms::Application exists");
    return *g_current;
}

void Application::register_backend(std::string name, BackendFactory factory)
{
    backend_factories()[std::move(name)] = std::move(factory);
}

Form* Application::find_form(std::string_view name) const
{
    for (const auto& form : m_forms) {
        if (is_member(name, form->name()))
            return form.get();
    }
    return nullptr;
}

int Application::run(const std::function<void()>& start)
{
    auto start_program = [&] {
        dispatch(start);
        // Set after start has run, so finished() reports the end when start loaded no window.
        m_started = true;
    };
    std::string script = environment("FORMS_SCRIPT");
    if (!script.empty())
        return m_backend->run_script(*this, script, start_program);
    start_program();
    if (finished())
        return m_exit_status;
    return m_backend->run(*this);
}

void Application::dispatch(const std::function<void()>& handler)
{
    if (m_ended)
        return;
    // The depth tells the outermost dispatch from one nested in a running handler; the guard
    // restores it however the handler exits.
    ++m_dispatch_depth;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth_guard { m_dispatch_depth };
    try {
        handler();
    } catch (const platform::Error& error) {
        message_box("Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.description(),
            Buttons::ok, Icon::critical);
        if (m_on_error == OnRuntimeError::end_program) {
            end(exit_status::runtime_error);
            // A nested dispatch rethrows EndProgram so the outer handlers stop too; only the
            // outermost one, at depth 1, returns normally.
            if (m_dispatch_depth > 1)
                throw EndProgram {};
        }
    } catch (const EndProgram&) {
        end(m_exit_status);
        if (m_dispatch_depth > 1)
            throw;
    }
}

void Application::run_modal(Form& form)
{
    m_modal.push_back(&form);
    struct Pop {
        std::vector<Form*>& modal;
        ~Pop() { modal.pop_back(); }
    } pop { m_modal };
    m_backend->run_modal(form);
    // Ends the handler that opened the window when the program ended during the modal loop; the
    // guard pops the entry either way.
    if (m_ended)
        throw EndProgram {};
}

bool Application::takes_input(const Form& form) const
{
    if (m_modal.empty())
        return true;
    // Walks the owner chain, so a window owned by one the top modal window owns takes input too.
    for (const Form* f = &form; f; f = f->owner())
        if (f == m_modal.back())
            return true;
    return false;
}

bool Application::finished() const
{
    return m_ended || (m_started && m_loaded_windows == 0);
}

void Application::end(int status)
{
    if (m_ended)
        return;
    m_ended = true;
    m_exit_status = status;
    m_backend->quit();
}

void Application::activate(Form& form)
{
    std::erase(m_z_order, &form);
    m_z_order.push_back(&form);
    if (m_active == &form)
        return;
    Form* previous = m_active;
    m_active = &form;
    if (previous && previous->loaded()) {
        if (previous->ActiveControl())
            previous->ActiveControl()->LostFocus();
        previous->Deactivate();
    }
    // A Deactivate or LostFocus handler may activate another window or unload this one; then this
    // activation stops here.
    if (m_active != &form || !form.loaded())
        return;
    if (form.peer())
        form.peer()->activated();
    form.Activate();
    if (m_active != &form || !form.loaded())
        return;
    if (!form.m_focused)
        form.m_focused = form.first_focusable();
    if (form.m_focused)
        form.m_focused->GotFocus();
}

void Application::window_closed(Form& form)
{
    std::erase(m_z_order, &form);
    if (m_active != &form)
        return;
    m_active = nullptr;
    // From the top of the z-order, the first window loaded, visible and enabled becomes active;
    // with none, no window is.
    for (auto it = m_z_order.rbegin(); it != m_z_order.rend(); ++it) {
        if ((*it)->loaded() && (*it)->Visible() && (*it)->Enabled()) {
            activate(**it);
            return;
        }
    }
}

void Application::window_loaded()
{
    ++m_loaded_windows;
    m_started = true;
}

void Application::window_unloaded()
{
    --m_loaded_windows;
    // Stops the event loop without setting m_ended; finished() reports the same zero count.
    if (m_started && m_loaded_windows == 0)
        m_backend->quit();
}

std::string command_line_of(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        // argv[0] is left out, and arguments are joined without quotes, so {"a b"} and {"a", "b"}
        // give the same line.
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace platform::forms
