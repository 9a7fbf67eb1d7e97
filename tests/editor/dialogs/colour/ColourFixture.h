#pragma once

#include "editor/main-window/Form1.h"
#include "editor/main-window/Form3.h"
#include "platform/forms/Application.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "tests/editor/main-window/EditorFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace editor::testing {

namespace input = platform::forms::input;

// show_dialog: modeless, owned by the main window, which is then disabled.
template<class F> F& show_dialog()
{
    F& dialog = platform::forms::form<F>();
    platform::forms::Application::current().dispatch([&] {
        dialog.show(platform::forms::form<Form1>());
        platform::forms::form<Form1>().set_Enabled(false);
    });
    return dialog;
}

// The editor started through its splash on a headless backend (a test may hand
// in its own), with helpers to open a dialog as the main window does and to let
// the virtual clock run.
class DialogTest : public ::testing::Test {
protected:
    void start(std::unique_ptr<platform::forms::HeadlessBackend> backend
        = std::make_unique<platform::forms::HeadlessBackend>())
    {
        m_backend = backend.get();
        m_app = std::make_unique<platform::forms::Application>(std::string(k_program_name), std::string(),
            platform::forms::OnRuntimeError::keep_running, std::move(backend));
        m_app->dispatch([] { platform::forms::form<Form3>().show(); });
        m_backend->advance(600);
    }

    template<class F> F& open() { return show_dialog<F>(); }

    void wait(long long milliseconds) { m_backend->advance(milliseconds); }
    Form1& main() { return platform::forms::form<Form1>(); }
    platform::forms::HeadlessBackend& backend() { return *m_backend; }
    platform::forms::Application& app() { return *m_app; }
    // The page's body as the design view serializes it.
    std::string page() { return main().DHTMLEdit1.DocumentHTML(); }

    TemporaryRoot m_root;

private:
    platform::forms::HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<platform::forms::Application> m_app;
};

} // namespace editor::testing
