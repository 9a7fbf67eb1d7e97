#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWidget>
#include <functional>

// Waiting for a browser (Qt WebEngine) in tests. The browser works in processes
// of its own, and its side in this process runs on the Qt event loop.
namespace tessary_test {

// How long a test waits for the browser.
inline constexpr int k_browser_wait_ms = 30000;

// Runs the event loop until done() holds. The loop waits for events rather than
// sleeping between looks (as QTest::qWaitFor does, which slows every step of
// the browser down).
inline bool wait_until(const std::function<bool()>& done, int timeout_ms = k_browser_wait_ms)
{
    QTimer wake; // wakes the loop to look again, and to see the time run out
    wake.start(10);
    QDeadlineTimer deadline(timeout_ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs a script in the world of the design view's part of the page (it sees
// the view's functions, none of the page's) and gives its result; an invalid
// value when the browser did not answer.
inline QVariant run_script(QWebEnginePage& page, const QString& script)
{
    QVariant result;
    bool done = false;
    page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    wait_until([&] { return done; });
    return result;
}

// What a browser widget shows once its painting has come to rest: the same
// picture three looks in a row.
inline QImage settled_picture(QWidget& widget)
{
    QImage last;
    int same = 0;
    wait_until([&] {
        QImage picture = widget.grab().toImage();
        same = picture == last ? same + 1 : 0;
        last = picture;
        return same >= 2;
    });
    return last;
}

} // namespace tessary_test
