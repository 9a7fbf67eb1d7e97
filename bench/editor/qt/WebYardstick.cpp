/*
 * Drives a visible Qt WebEngine view as a yardstick for timing: open loads a local file, waits for
 * loadFinished, switches the document to design mode and then waits for painted frames. Each
 * blocking step runs a local QEventLoop that quits on its own completion or after
 * k_longest_wait_ms, so a stalled page lets the caller go on. YardstickPage lets wait_for_frames
 * block until a page script logs a chosen console message, and run blocks until a script hands
 * back its result. Call open before place_caret_in_middle, and send keys to input_widget.
 */
#include "bench/editor/qt/WebYardstick.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <stdexcept>

namespace bench {

namespace {

// The cap on every wait, 300000 ms (five minutes); when it elapses the loop quits and the caller
// carries on as if the step had finished.
constexpr int k_longest_wait_ms = 300000;

} // namespace

// A page that reports a console message it is waiting for.
class YardstickPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    // Runs the event loop until the page logs message.
    void wait_for_message(const QString& message)
    {
        QEventLoop loop;
        // m_loop is set only while the loop runs and reset right after exec, so a matching console
        // message outside a wait is ignored.
        m_awaited = message;
        m_loop = &loop;
        QTimer::singleShot(k_longest_wait_ms, &loop, &QEventLoop::quit);
        loop.exec();
        m_loop = nullptr;
    }

protected:
    // Only an exact match with m_awaited quits the loop; the level, line and source are ignored.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override
    {
        if (m_loop && message == m_awaited)
            m_loop->quit();
    }

private:
    QString m_awaited;
    QEventLoop* m_loop = nullptr;
};

WebYardstick::WebYardstick(QSize size)
    : m_view(std::make_unique<QWebEngineView>())
    , m_page(new YardstickPage(m_view.get()))
{
    m_view->setPage(m_page);
    m_view->resize(size);
    m_view->show();
}

WebYardstick::~WebYardstick() = default;

QVariant WebYardstick::run(const QString& script)
{
    // Stays an invalid QVariant if the timer quits the loop before the script's callback arrives.
    QVariant result;
    QEventLoop loop;
    m_page->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        loop.quit();
    });
    QTimer::singleShot(k_longest_wait_ms, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

void WebYardstick::open(const QString& file)
{
    QEventLoop loop;
    bool loaded = false;
    // The connection's context object is loop, so it ends when loop goes out of scope; a failed
    // load (ok false) and a timeout both leave loaded false and lead to the throw.
    QObject::connect(m_view.get(), &QWebEngineView::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    m_view->load(QUrl::fromLocalFile(file));
    QTimer::singleShot(k_longest_wait_ms, &loop, &QEventLoop::quit);
    loop.exec();
    if (!loaded)
        throw std::runtime_error("the yardstick could not load " + file.toStdString());
    // With design mode on, the browser edits the page itself; run waits for this script before the
    // frame wait.
    run(QStringLiteral("document.designMode = 'on'"));
    wait_for_frames();
}

QString middle_caret_script()
{
    return QStringLiteral(R"((function () {
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT,
            { acceptNode: node => node.data.trim().length > 3 ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP });
        const texts = [];
        while (walker.nextNode())
            texts.push(walker.currentNode);
        const text = texts[texts.length >> 1];
        text.parentElement.scrollIntoView({ block: 'center' });
        const range = document.createRange();
        range.setStart(text, text.data.length >> 1);
        range.collapse(true);
        getSelection().removeAllRanges();
        getSelection().addRange(range);
    })())");
}

void WebYardstick::place_caret_in_middle()
{
    run(middle_caret_script());
    m_view->setFocus();
    wait_for_frames();
}

QWidget* WebYardstick::input_widget() const
{
    return m_view->focusProxy() ? m_view->focusProxy() : m_view.get();
}

void WebYardstick::wait_for_frames()
{
    const QString message = QStringLiteral("tessary-bench-frames");
    // The inner callback is requested from inside the outer one, so the log comes only after a
    // frame has passed since this call.
    m_page->runJavaScript(QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => console.log('%1')))")
                              .arg(message));
    m_page->wait_for_message(message);
}

} // namespace bench
