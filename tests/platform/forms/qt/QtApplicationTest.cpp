/*
 * Checks that the FORMS_BACKEND environment variable selects the Qt backend and that the Qt run
 * loop returns its exit status both when the last window closes and when the program is ended
 * inside a nested loop.
 */
#include "platform/forms/Services.h"
#include "tests/platform/forms/qt/QtFixture.h"

#include <cstdlib>

namespace forms_qt_test {
namespace {

// The app is destroyed at the end of its scope, before FORMS_BACKEND is unset.
TEST(QtRegistration, FormsBackendQtPicksThisBackend)
{
    ::unsetenv("FORMS_SCRIPT");
    ::setenv("FORMS_BACKEND", "qt", 1);
    {
        Application app("Forms Test", "", OnRuntimeError::keep_running);
        EXPECT_NE(dynamic_cast<qt::QtBackend*>(&app.backend()), nullptr);
    }
    ::unsetenv("FORMS_BACKEND");
}

using QtRunLoop = QtFixture;

// Closing the only window unloads it, and run returns the normal status.
TEST_F(QtRunLoop, RunEndsWhenTheLastWindowUnloads)
{
    int status = app().run([] {
        form<MainWindow>().show();
        // The user closes the window once the loop runs.
        QTimer::singleShot(0, [] { window_of(form<MainWindow>())->close(); });
    });
    EXPECT_EQ(status, exit_status::normal);
    EXPECT_TRUE(app().finished());
    EXPECT_FALSE(main_window().loaded());
}

// A singleShot opens a message box. The second singleShot calls end(7), which leaves the box's
// nested loop and then run itself, and run returns 7. The window is never unloaded.
TEST_F(QtRunLoop, EndingTheProgramLeavesANestedLoopToo)
{
    int status = app().run([] {
        form<MainWindow>().show();
        // A message box is open when a timer ends the program.
        QTimer::singleShot(0, [] { Application::current().dispatch([] { message_box("waiting"); }); });
        QTimer::singleShot(0, [] { Application::current().end(7); });
    });
    EXPECT_EQ(status, 7);
    EXPECT_TRUE(main_window().loaded());
}

} // namespace
} // namespace forms_qt_test
