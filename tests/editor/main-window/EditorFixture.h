#pragma once

#include "editor/main-window/Form1.h"
#include "editor/main-window/Form3.h"
#include "platform/files/DrivePath.h"
#include "platform/forms/Application.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "tests/support/TemporaryRoot.h"
#include "tests/support/UserLocale.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace editor::testing {

using tessary_test::TemporaryRoot;

// The native path of a drive path under the test's root.
inline std::filesystem::path native(std::string_view drive_path)
{
    return platform::files::native_path(drive_path);
}

inline void write_native(const std::filesystem::path& path, std::string_view text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_native(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The editor on the headless backend, started through its splash with a command
// line, the clock run past the splash.
class EditorTest : public ::testing::Test {
protected:
    void start(std::string command_line = {})
    {
        auto backend = std::make_unique<platform::forms::HeadlessBackend>();
        m_backend = backend.get();
        m_app = std::make_unique<platform::forms::Application>(std::string(k_program_name), std::move(command_line),
            platform::forms::OnRuntimeError::keep_running, std::move(backend));
        m_app->dispatch([] { platform::forms::form<Form3>().show(); });
        m_backend->advance(600);
    }

    Form1& main() { return platform::forms::form<Form1>(); }
    platform::forms::HeadlessBackend& backend() { return *m_backend; }
    platform::forms::Application& app() { return *m_app; }
    // The transcript lines added since the last call.
    std::vector<std::string> take_transcript()
    {
        const auto& all = m_backend->transcript();
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(m_seen), all.end());
        m_seen = all.size();
        return fresh;
    }

    TemporaryRoot m_root;
    // Dates and numbers in US English unless a test says otherwise.
    tessary_test::UserLocale m_locale { "C" };

private:
    platform::forms::HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<platform::forms::Application> m_app;
    std::size_t m_seen = 0;
};

} // namespace editor::testing
