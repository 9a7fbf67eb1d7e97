// The editor's two views on the Qt backend, offscreen, beside their yardsticks
// on the same legacy pages (100 KB, 1 MB, 10 MB): a plain QTextEdit for the code
// view, a plain browser view in design mode for the design view; and undo and
// redo (Ctrl+Z, Ctrl+Y) of a key typed in the design view. Each figure is the
// CPU of the whole process tree (the browser engine renders in processes of its
// own) per key typed, step undone or redone, or page opened, until every process
// is quiet again.
// The time column is that CPU; own_ms is this process's part (the editor, its
// engine and the bridge to a browser view), others_ms the processes below it.
// (The CPU column is the benchmark thread's alone, the waits for quiet included.)

#include "bench/editor/qt/CpuMeter.h"
#include "bench/editor/qt/WebYardstick.h"
#include "editor/main-window/Form1.h"
#include "platform/dhtml/control/DHTMLEdit.h"
#include "platform/dhtml/editing/Selection.h"
#include "platform/dhtml/qt/DesignView.h"
#include "platform/dhtml/qt/WebEngineSetup.h"
#include "platform/forms/Application.h"
#include "platform/forms/qt/QtBackend.h"
#include "platform/forms/qt/WidgetPeer.h"
#include "platform/text/Utf8.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWebEngineScript>
#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using bench::CpuMeter;
using bench::TreeCpu;
using bench::WebYardstick;
using platform::forms::form;

const std::filesystem::path k_pages = BENCH_PAGES;
const std::filesystem::path k_root = std::filesystem::path(VIEWS_BENCH_FOLDER) / "root";
const std::int64_t k_sizes[] = { 100000, 1000000, 10000000 };
// The editor's design view and code view at the main window's design size.
constexpr QSize k_design_size(877, 252);
constexpr QSize k_code_size(877, 127);

std::filesystem::path page_file(std::int64_t size)
{
    return k_pages / ("page_" + std::to_string(size) + ".html");
}

std::string read_bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

CpuMeter& meter()
{
    static CpuMeter instance;
    return instance;
}

QWidget* input_widget(QWidget* widget)
{
    return widget->focusProxy() ? widget->focusProxy() : widget;
}

// A place in the middle of a page's HTML that lies in text: behind the first
// letter that follows a tag's end from the middle on.
std::size_t middle_of_text(const std::string& html)
{
    for (std::size_t at = html.find('>', html.size() / 2); at != std::string::npos; at = html.find('>', at + 1)) {
        if (at + 1 < html.size() && std::isalpha(static_cast<unsigned char>(html[at + 1])))
            return at + 2;
    }
    return html.size();
}

// The page of that size as C:\site\page.html.
void place_page(std::int64_t size)
{
    std::filesystem::create_directories(k_root / "c" / "site");
    std::filesystem::copy_file(
        page_file(size), k_root / "c" / "site" / "page.html", std::filesystem::copy_options::overwrite_existing);
    setenv("TESSARY_ROOT", k_root.c_str(), 1);
}

// The editor started with C:\site\page.html on its command line, as the shell
// starts it.
class Editor {
public:
    Editor()
    {
        m_app = std::make_unique<platform::forms::Application>("Brenix HTML Editor", "\"C:\\site\\page.html\"",
            platform::forms::OnRuntimeError::keep_running, std::make_unique<platform::forms::qt::QtBackend>());
        m_app->dispatch([] { form<editor::Form1>().show(); });
    }

    ~Editor()
    {
        m_app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    editor::Form1& main() { return form<editor::Form1>(); }

    // The code view has the focus, its caret in the middle of a text.
    QWidget* code_view()
    {
        platform::forms::TextBox& box = main().Text4;
        const std::string& text = box.Text();
        const int caret = static_cast<int>(platform::text::char_count(std::string_view(text).substr(0, middle_of_text(text))));
        m_app->dispatch([&] {
            box.SetFocus();
            box.set_SelStart(caret);
        });
        return input_widget(widget_of(box));
    }

    // The design view's widget, once it shows the page as the engine holds it.
    platform::dhtml::qt::DesignView& shown_design_view()
    {
        auto& shown = dynamic_cast<platform::dhtml::qt::DesignView&>(*widget_of(main().DHTMLEdit1));
        wait_until_settled(shown);
        return shown;
    }

    // The design view has the focus, its caret where the yardstick puts it: put
    // there in the browser, as the user puts it, and taken by the engine.
    QWidget* design_view()
    {
        platform::dhtml::DHTMLEdit& view = main().DHTMLEdit1;
        m_app->dispatch([&] { view.SetFocus(); });
        // The browser's widget that takes the keys is made anew while its first
        // page loads: the keys go to the one the view has once it shows the page.
        auto& shown = shown_design_view();
        // From the start of the page, so that the engine sees the caret move
        // even where it stood there already.
        m_app->dispatch([&] { view.editor().set_selection(platform::dhtml::editing::Selection()); });
        wait_until_settled(shown);
        const platform::dhtml::editing::Selection before = view.editor().selection();
        bool placed = false;
        shown.page()->runJavaScript(
            bench::middle_caret_script(), QWebEngineScript::ApplicationWorld, [&](const QVariant&) { placed = true; });
        while (!placed || view.editor().selection() == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        wait_until_settled(shown);
        return input_widget(&shown);
    }

private:
    static void wait_until_settled(platform::dhtml::qt::DesignView& shown)
    {
        QEventLoop wait;
        QObject::connect(&shown, &platform::dhtml::qt::DesignView::caughtUp, &wait, &QEventLoop::quit);
        if (!shown.settled())
            wait.exec();
    }

    static QWidget* widget_of(const platform::forms::Control& control)
    {
        return dynamic_cast<platform::forms::qt::WidgetPeer&>(*control.peer()).widget();
    }

    std::unique_ptr<platform::forms::Application> m_app;
};

// The yardstick of the code view: a plain rich-text editor holding the page as
// plain text, its caret in the middle of a text.
class TextYardstick {
public:
    explicit TextYardstick(std::int64_t size)
    {
        const std::string page = read_bytes(page_file(size));
        m_edit.resize(k_code_size);
        m_edit.setPlainText(QString::fromStdString(page));
        m_edit.show();
        QTextCursor cursor = m_edit.textCursor();
        cursor.setPosition(QString::fromStdString(page.substr(0, middle_of_text(page))).size());
        m_edit.setTextCursor(cursor);
        m_edit.ensureCursorVisible();
        m_edit.setFocus();
    }

    QWidget* input() { return &m_edit; }

private:
    QTextEdit m_edit;
};

// One fixture at a time, for one page size: each holds a whole page in its views.
struct Fixture {
    std::int64_t size = 0;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<TextYardstick> text;
    std::unique_ptr<WebYardstick> web;

    void clear()
    {
        editor.reset();
        text.reset();
        web.reset();
        meter().settle();
    }
};

Fixture& fixture(std::int64_t size)
{
    static Fixture instance;
    if (instance.size != size) {
        instance.clear();
        instance.size = size;
    }
    return instance;
}

Editor& editor_fixture(std::int64_t size)
{
    Fixture& f = fixture(size);
    if (!f.editor) {
        f.clear();
        place_page(size);
        f.editor = std::make_unique<Editor>();
        meter().calibrate();
    }
    return *f.editor;
}

// The CPU of each iteration, with this process's part and the others' as counters.
class Report {
public:
    explicit Report(benchmark::State& state) : m_state(state) { }

    ~Report()
    {
        m_state.counters["own_ms"] = benchmark::Counter(m_used.own * 1e3, benchmark::Counter::kAvgIterations);
        m_state.counters["others_ms"] = benchmark::Counter(m_used.descendants * 1e3, benchmark::Counter::kAvgIterations);
    }

    void add(const TreeCpu& used)
    {
        m_state.SetIterationTime(used.total());
        m_used.own += used.own;
        m_used.descendants += used.descendants;
    }

private:
    benchmark::State& m_state;
    TreeCpu m_used;
};

void type_keys(benchmark::State& state, QWidget* widget, const std::function<void()>& after_key = {})
{
    Report report(state);
    for (auto _ : state) {
        report.add(meter().measure([&] {
            QTest::keyClick(widget, Qt::Key_X);
            if (after_key)
                after_key();
        }));
    }
}

void BM_OpenEditor(benchmark::State& state)
{
    fixture(state.range(0)).clear();
    place_page(state.range(0));
    meter().calibrate();
    Report report(state);
    for (auto _ : state) {
        std::unique_ptr<Editor> editor;
        // Open until the design view shows the page (the browser may pause
        // between parts of it, long enough to look quiet), then until all is quiet.
        report.add(meter().measure([&] {
            editor = std::make_unique<Editor>();
            editor->shown_design_view();
        }));
        editor.reset();
        meter().settle();
    }
}

void BM_OpenDesignYardstick(benchmark::State& state)
{
    fixture(state.range(0)).clear();
    meter().calibrate();
    const QString file = QString::fromStdString(page_file(state.range(0)).string());
    Report report(state);
    for (auto _ : state) {
        std::unique_ptr<WebYardstick> web;
        report.add(meter().measure([&] {
            web = std::make_unique<WebYardstick>(k_design_size);
            web->open(file);
        }));
        web.reset();
        meter().settle();
    }
}

void BM_OpenCodeYardstick(benchmark::State& state)
{
    fixture(state.range(0)).clear();
    meter().calibrate();
    Report report(state);
    for (auto _ : state) {
        std::unique_ptr<TextYardstick> text;
        report.add(meter().measure([&] { text = std::make_unique<TextYardstick>(state.range(0)); }));
        text.reset();
        meter().settle();
    }
}

void BM_KeyCodeView(benchmark::State& state)
{
    QWidget* view = editor_fixture(state.range(0)).code_view();
    meter().settle();
    type_keys(state, view);
}

void BM_KeyDesignView(benchmark::State& state)
{
    QWidget* view = editor_fixture(state.range(0)).design_view();
    meter().settle();
    type_keys(state, view);
}

// Each round types a key in the design view, then measures its undo.
void BM_UndoDesignView(benchmark::State& state)
{
    QWidget* view = editor_fixture(state.range(0)).design_view();
    meter().settle();
    Report report(state);
    for (auto _ : state) {
        QTest::keyClick(view, Qt::Key_X);
        meter().settle();
        report.add(meter().measure([&] { QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier); }));
    }
}

// Each round measures the redo of a key typed and undone, then undoes it again.
void BM_RedoDesignView(benchmark::State& state)
{
    QWidget* view = editor_fixture(state.range(0)).design_view();
    QTest::keyClick(view, Qt::Key_X);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    meter().settle();
    Report report(state);
    for (auto _ : state) {
        report.add(meter().measure([&] { QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier); }));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        meter().settle();
    }
}

void BM_KeyCodeYardstick(benchmark::State& state)
{
    Fixture& f = fixture(state.range(0));
    if (!f.text) {
        f.clear();
        f.text = std::make_unique<TextYardstick>(state.range(0));
        meter().calibrate();
    }
    type_keys(state, f.text->input());
}

void BM_KeyDesignYardstick(benchmark::State& state)
{
    Fixture& f = fixture(state.range(0));
    if (!f.web) {
        f.clear();
        f.web = std::make_unique<WebYardstick>(k_design_size);
        f.web->open(QString::fromStdString(page_file(state.range(0)).string()));
        f.web->place_caret_in_middle();
        meter().calibrate();
    }
    type_keys(state, f.web->input_widget(), [&] { f.web->wait_for_frames(); });
}

// Fewer rounds on bigger pages: a 10 MB page takes seconds where a small one
// takes milliseconds.
int keys_for(std::int64_t size)
{
    return size <= 100000 ? 20 : size <= 1000000 ? 10 : 3;
}

int opens_for(std::int64_t size)
{
    return size <= 1000000 ? 3 : 1;
}

// All runs of one page size together, so each fixture is built once.
void register_benchmarks()
{
    struct Entry {
        const char* name;
        void (*run)(benchmark::State&);
        bool opens;
    };
    const Entry entries[] = {
        { "OpenDesignYardstick", BM_OpenDesignYardstick, true },
        { "OpenCodeYardstick", BM_OpenCodeYardstick, true },
        { "OpenEditor", BM_OpenEditor, true },
        { "KeyCodeYardstick", BM_KeyCodeYardstick, false },
        { "KeyCodeView", BM_KeyCodeView, false },
        { "KeyDesignView", BM_KeyDesignView, false },
        { "UndoDesignView", BM_UndoDesignView, false },
        { "RedoDesignView", BM_RedoDesignView, false },
        { "KeyDesignYardstick", BM_KeyDesignYardstick, false },
    };
    for (std::int64_t size : k_sizes) {
        for (const Entry& entry : entries) {
            benchmark::RegisterBenchmark(entry.name, entry.run)
                ->Arg(size)
                ->UseManualTime()
                ->Iterations(entry.opens ? opens_for(size) : keys_for(size))
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The browser's switches (no GPU; no sandbox as root) and the design view's schemes, before any web view.
    platform::dhtml::qt::prepare_web_engine();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    register_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    fixture(0).clear();
    benchmark::Shutdown();
    return 0;
}
