#pragma once

#include "platform/forms/Application.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/QtBackend.h"
#include "platform/forms/qt/WidgetPeer.h"
#include "tests/platform/forms/TestWindow.h"
#include "tests/platform/forms/qt/QStringPrinter.h"
#include "tests/support/TemporaryRoot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace forms_qt_test {

using namespace platform::forms;
using forms_test::DialogWindow;
using forms_test::MainWindow;

// What a message box showed, and the button the test pressed in it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    int count = 0;
};

// An application on the Qt backend (offscreen), with drive C: in a fresh
// run-time root. The test window is the forms runtime's own.
class QtFixture : public ::testing::Test {
protected:
    QtFixture()
    {
        std::filesystem::create_directories(m_root.path() / "c" / "Calyra");
        m_app = std::make_unique<Application>(
            "Forms Test", "", OnRuntimeError::keep_running, std::make_unique<qt::QtBackend>());
    }

    ~QtFixture() override
    {
        m_app.reset();
        settle();
    }

    Application& app() { return *m_app; }
    MainWindow& main_window() { return form<MainWindow>(); }
    DialogWindow& dialog() { return form<DialogWindow>(); }

    void start()
    {
        app().dispatch([] { form<MainWindow>().show(); });
        settle();
    }

    // Lets posted events, deferred deletions and zero timers run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static QWidget* widget_of(const Control& control)
    {
        auto* peer = dynamic_cast<qt::WidgetPeer*>(control.peer());
        return peer ? peer->widget() : nullptr;
    }

    static QWidget* window_of(const Form& form)
    {
        auto* peer = dynamic_cast<qt::FormWindowPeer*>(form.peer());
        return peer ? peer->window() : nullptr;
    }

    // Presses button in the next modal message box, noting what it showed.
    void answer_next_box(QMessageBox::StandardButton button, SeenBox& seen)
    {
        QTimer::singleShot(0, [button, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* shown : box->buttons())
                seen.buttons << shown->text();
            ++seen.count;
            box->button(button)->click();
        });
    }

    // The events logged since the last call.
    std::string events()
    {
        std::string logged = main_window().Events.Caption();
        main_window().Events.set_Caption("");
        return logged;
    }

private:
    tessary_test::TemporaryRoot m_root { "forms-qt-test" };
    std::unique_ptr<Application> m_app;
};

} // namespace forms_qt_test
