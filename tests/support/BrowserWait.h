#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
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

// Whether a picture is one colour all over, as a browser widget is before its
// first frame.
inline bool is_one_colour(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return false;
    return true;
}

// What a browser widget shows once its painting has come to rest: a picture
// (not one colour all over) that stayed the same for a fifth of a second.
inline QImage settled_picture(QWidget& widget)
{
    QImage last;
    QElapsedTimer unchanged;
    wait_until([&] {
        QImage picture = widget.grab().toImage();
        if (picture != last || is_one_colour(picture)) {
            last = picture;
            unchanged.start();
            return false;
        }
        return unchanged.elapsed() >= 200;
    });
    return last;
}

} // namespace tessary_test
