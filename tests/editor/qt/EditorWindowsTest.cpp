#include "editor/main-window/Form1.h"
#include "editor/main-window/Form3.h"
#include "platform/forms/Application.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/QtBackend.h"
#include "platform/forms/qt/WidgetPeer.h"
#include "platform/dhtml/qt/DesignView.h"
#include "tests/support/BrowserWait.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace editor_qt_test {
namespace {

using namespace platform::forms;
using platform::dhtml::qt::DesignView;
using tessary_test::run_script;
using tessary_test::settled_picture;
using tessary_test::wait_until;

constexpr const char* k_page = "<html><head><title>Site</title></head><body>"
                               "<h1>Welcome</h1><p>Hello <b>bold</b> and <font color=red>red</font> text.</p>"
                               "<table border=1><tr><td>one</td><td>two</td></tr></table>"
                               "<ul><li>first</li><li>second</li></ul></body></html>";

// The editor on the Qt backend (offscreen), started with a page on its command
// line, in a fresh run-time root.
class EditorWindows : public ::testing::Test {
protected:
    EditorWindows()
        : m_root(std::filesystem::temp_directory_path() / ("editor-qt-test-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "c" / "site");
        std::ofstream(m_root / "c" / "site" / "index.html") << k_page;
        ::setenv("TESSARY_ROOT", m_root.c_str(), 1);
        m_app = std::make_unique<Application>("Brenix HTML Editor", "\"C:\\site\\index.html\"",
            OnRuntimeError::keep_running, std::make_unique<qt::QtBackend>());
    }

    ~EditorWindows() override
    {
        m_app.reset();
        settle();
        std::filesystem::remove_all(m_root);
    }

    Application& app() { return *m_app; }
    editor::Form1& main() { return form<editor::Form1>(); }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    static QWidget* window_of(const Form& form)
    {
        auto* peer = dynamic_cast<qt::FormWindowPeer*>(form.peer());
        return peer ? peer->window() : nullptr;
    }

    static QWidget* widget_of(const Control& control)
    {
        auto* peer = dynamic_cast<qt::WidgetPeer*>(control.peer());
        return peer ? peer->widget() : nullptr;
    }

    static void save_screenshot(QWidget* widget, const QString& name)
    {
        QDir().mkpath(SCREENSHOT_DIR);
        EXPECT_TRUE(settled_picture(*widget).save(QStringLiteral(SCREENSHOT_DIR "/") + name)) << name.toStdString();
    }

    // The design view's widget, once it shows the page as the engine holds it.
    DesignView* design_view()
    {
        auto* view = dynamic_cast<DesignView*>(widget_of(main().DHTMLEdit1));
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(view && wait_until([&] { return view->settled(); }));
        return view;
    }

    // The main window as the splash's third tick shows it, with the splash gone.
    void show_main_window()
    {
        app().dispatch([this] { main().show(); });
        settle();
    }

private:
    std::filesystem::path m_root;
    std::unique_ptr<Application> m_app;
};

TEST_F(EditorWindows, TheSplashIsABorderlessWindowOfItsDesignSize)
{
    app().dispatch([] { form<editor::Form3>().show(); });
    settle();
    QWidget* splash = window_of(form<editor::Form3>());
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->size(), QSize(852, 315)); // 12780 x 4725 twips
    save_screenshot(splash, "splash.png");
    app().dispatch([] { form<editor::Form3>().unload(); });
}

TEST_F(EditorWindows, TheMainWindowShowsThePageInTheDesignViewAndTheCodeView)
{
    show_main_window();
    QWidget* window = window_of(main());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "index.html - Brenix HTML Editor");
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(run_script(*view->page(), "document.body.innerText").toString().contains("Hello bold and red text."));
    EXPECT_EQ(main().Text4.Text(), main().DHTMLEdit1.DOM().activeElement()->innerHTML());
    save_screenshot(window, "main-window.png");
}

TEST_F(EditorWindows, TypingInTheDesignViewChangesThePageAndTheCodeViewFollows)
{
    show_main_window();
    main().DHTMLEdit1.select("Welcome");
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(run_script(*view->page(), "getSelection().toString()").toString(), "Welcome");
    save_screenshot(view, "design-view-selection.png");

    view->setFocus();
    QTest::keyClicks(view->focusProxy(), "Hi");
    EXPECT_TRUE(wait_until([&] { return main().DHTMLEdit1.DocumentHTML().find("Hi</h1>") != std::string::npos; }));
    EXPECT_TRUE(main().DHTMLEdit1.IsDirty());
    EXPECT_NE(main().Text4.Text().find("Hi</h1>"), std::string::npos);
    EXPECT_TRUE(wait_until([&] { return view->settled(); }));
    EXPECT_EQ(run_script(*view->page(), "document.querySelector('h1').textContent").toString(), "Hi");
}

TEST_F(EditorWindows, CtrlVInTheDesignViewPastesAtTheCaretThroughTheEditMenu)
{
    show_main_window();
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    QGuiApplication::clipboard()->setText("pasted ");
    main().DHTMLEdit1.select("bold");
    view->setFocus();
    QTest::keyClick(view->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(wait_until([&] { return main().DHTMLEdit1.DocumentHTML().find("Hello <b>pasted </b>") != std::string::npos; }))
        << main().DHTMLEdit1.DocumentHTML();
    EXPECT_TRUE(wait_until([&] { return view->settled(); }));
    EXPECT_TRUE(run_script(*view->page(), "document.body.innerText").toString().contains("Hello pasted and"));
}

} // namespace
} // namespace editor_qt_test
