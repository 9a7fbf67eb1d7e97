#pragma once

#include "tests/platform/forms/TestWindow.h"

#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "tests/support/TemporaryRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace forms_test {

// An application on the headless backend, with drives C: and D: in a fresh
// run-time root.
class FormsFixture : public ::testing::Test {
protected:
    explicit FormsFixture(OnRuntimeError on_error = OnRuntimeError::keep_running)
    {
        std::filesystem::create_directories(root() / "c" / "Program Files" / "Tools");
        std::filesystem::create_directories(root() / "c" / "Calyra");
        std::filesystem::create_directories(root() / "d");
        auto backend = std::make_unique<HeadlessBackend>();
        m_backend = backend.get();
        m_app = std::make_unique<Application>("Forms Test", "", on_error, std::move(backend));
    }

    ~FormsFixture() override { m_app.reset(); }

    HeadlessBackend& backend() { return *m_backend; }
    Application& app() { return *m_app; }
    MainWindow& main_window() { return form<MainWindow>(); }
    DialogWindow& dialog() { return form<DialogWindow>(); }

    // Shows the main window as a program's start does.
    void start()
    {
        app().dispatch([] { form<MainWindow>().show(); });
    }

    // The events logged since the last call.
    std::string events()
    {
        std::string logged = main_window().Events.Caption();
        main_window().Events.set_Caption("");
        return logged;
    }

    const std::filesystem::path& root() const { return m_root.path(); }

private:
    tessary_test::TemporaryRoot m_root { "forms-test" };
    HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<Application> m_app;
};

}  // namespace forms_test
