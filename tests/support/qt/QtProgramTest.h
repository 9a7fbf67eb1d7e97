#pragma once

#include "platform/forms/Application.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/QtBackend.h"
#include "platform/forms/qt/WidgetPeer.h"
#include "tests/support/TemporaryRoot.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace tessary_test {

// A program's windows on the Qt backend (the offscreen platform, which the test's
// main chooses), with drive C: in a fresh run-time root. Screenshots go to the
// folder SCREENSHOT_DIR that the test's build names.
class QtProgramTest : public ::testing::Test {
protected:
    QtProgramTest(const std::string& program, const std::string& command_line, platform::forms::OnRuntimeError on_error)
    {
        m_app = std::make_unique<platform::forms::Application>(
            program, command_line, on_error, std::make_unique<platform::forms::qt::QtBackend>());
    }

    ~QtProgramTest() override
    {
        m_app.reset();
        settle();
    }

    platform::forms::Application& app() { return *m_app; }
    // The folder of drive C:.
    std::filesystem::path drive_c() const { return m_root.path() / "c"; }

    // Lets posted events, deferred deletions and zero timers run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static QWidget* window_of(const platform::forms::Form& form)
    {
        auto* peer = dynamic_cast<platform::forms::qt::FormWindowPeer*>(form.peer());
        return peer ? peer->window() : nullptr;
    }

    static QWidget* widget_of(const platform::forms::Control& control)
    {
        auto* peer = dynamic_cast<platform::forms::qt::WidgetPeer*>(control.peer());
        return peer ? peer->widget() : nullptr;
    }

    // Shows the window F as a program does; its widget.
    template<class F>
    QWidget* show_window()
    {
        app().dispatch([] { platform::forms::form<F>().show(); });
        settle();
        return window_of(platform::forms::form<F>());
    }

    static void save_screenshot(QWidget* widget, const QString& name)
    {
        QDir().mkpath(SCREENSHOT_DIR);
        EXPECT_TRUE(widget->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name)) << name.toStdString();
    }

    // The colour under a point of a widget as it shows.
    static QColor colour_at(QWidget* widget, QPoint point) { return widget->grab().toImage().pixelColor(point); }

private:
    TemporaryRoot m_root { "qt-program-test" };
    std::unique_ptr<platform::forms::Application> m_app;
};

} // namespace tessary_test
