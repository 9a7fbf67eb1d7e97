/*
 * Runs the editor's windows on the Qt backend on the offscreen platform and checks what the
 * widgets really show and do. It covers the size and pictures of the splash and main window, the
 * page in the browser-based design view and in the code view, the keys, paste, drops and
 * input-method text that cross between the two views, the toolbar icons, menu separators and about
 * boxes, and whether labels and colour boxes show their whole text. Each test gets a fresh
 * run-time root holding the page that the command line names. Form calls go through
 * app().dispatch, and settle() or wait_until lets the browser catch up before anything is read;
 * several tests also save screenshots to SCREENSHOT_DIR.
 */
#include "editor/dialogs/Form10.h"
#include "editor/dialogs/Form15.h"
#include "editor/dialogs/Form16.h"
#include "editor/dialogs/Form17.h"
#include "editor/dialogs/Form18.h"
#include "editor/dialogs/Form19.h"
#include "editor/dialogs/Form2.h"
#include "editor/dialogs/Form21.h"
#include "editor/dialogs/Form23.h"
#include "editor/dialogs/Form24.h"
#include "editor/main-window/Form1.h"
#include "editor/main-window/Form3.h"
#include "editor/main-window/ToolbarTable.h"
#include "platform/forms/Application.h"
#include "platform/forms/Label.h"
#include "platform/forms/Slider.h"
#include "platform/forms/Timer.h"
#include "platform/dhtml/qt/DesignView.h"
#include "platform/forms/qt/InputRouter.h"
#include "tests/support/qt/BrowserInput.h"
#include "tests/support/qt/BrowserWait.h"
#include "tests/support/qt/QtProgramTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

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
class EditorWindows : public tessary_test::QtProgramTest {
protected:
    // The command line names the page that the constructor writes, so the main window loads it
    // once it is shown.
    EditorWindows()
        : QtProgramTest("Brenix HTML Editor", "\"C:\\site\\index.html\"", OnRuntimeError::keep_running)
    {
        std::filesystem::create_directories(drive_c() / "site");
        std::ofstream(drive_c() / "site" / "index.html") << k_page;
    }

    editor::Form1& main() { return form<editor::Form1>(); }

    // The main window as the splash's third tick shows it, with the splash gone.
    void show_main_window()
    {
        // The window is shown through dispatch, like the other form calls here, and settle() then
        // lets it come up.
        app().dispatch([this] { main().show(); });
        settle();
    }

    platform::forms::qt::InputRouter& input_router()
    {
        // The backend is a QtBackend here, so the static cast reaches the router whose holding()
        // the key tests wait on.
        return static_cast<platform::forms::qt::QtBackend&>(app().backend()).input_router();
    }

    // The design view's widget, once it shows the page as the engine holds it.
    DesignView* design_view()
    {
        auto* view = dynamic_cast<DesignView*>(widget_of(main().DHTMLEdit1));
        // These EXPECTs fail the test without aborting it, so callers still have to check the
        // result for null.
        EXPECT_NE(view, nullptr);
        EXPECT_TRUE(view && wait_until([&] { return view->settled(); }));
        return view;
    }

    // A screenshot of a window with the browser in it, once the browser has painted.
    static void save_settled_screenshot(QWidget* widget, const QString& name)
    {
        QDir().mkpath(SCREENSHOT_DIR);
        EXPECT_TRUE(settled_picture(*widget).save(QStringLiteral(SCREENSHOT_DIR "/") + name)) << name.toStdString();
    }

    // The editor's pictures are drawn in its blues.
    static bool bluish(QColor colour) { return colour.blue() > colour.red() + 40; }

    // Every label of a window shows its whole text: within its own width and
    // height (wrapped where it wraps), and not cut by its container (which may
    // cut the label's empty end).
    static void expect_labels_show_their_texts(const Form& window)
    {
        // Only the visible Label controls that have text are measured.
        for (Control* control : window.controls()) {
            auto* label = qobject_cast<QLabel*>(dynamic_cast<Label*>(control) ? widget_of(*control) : nullptr);
            if (!label || !label->isVisible() || label->text().isEmpty())
                continue;
            QFontMetrics metrics(label->font());
            // The height of 1 << 20 is large enough that only the width limits the text, so
            // wrapping, where it is on, decides how tall the text is.
            QRect text = metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20),
                label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
            EXPECT_LE(text.width(), label->contentsRect().width()) << window.name() << "." << control->name();
            EXPECT_LE(text.height(), label->contentsRect().height()) << window.name() << "." << control->name();
            // The right edge in the container's coordinates is the label's left plus its contents'
            // left plus the text's width.
            int text_right = label->geometry().left() + label->contentsRect().left() + text.width();
            EXPECT_LE(text_right, label->parentWidget()->contentsRect().right())
                << window.name() << "." << control->name() << ": its container cuts its text";
        }
    }

    // A one-line box shows its whole text.
    static void expect_box_shows_its_text(QLineEdit* box)
    {
        // Builds the style option the line edit would use, in order to get the area the style
        // leaves for the text.
        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
        constexpr int line_edit_margin = 2; // QLineEdit's own margin on each side
        // The text's advance must fit that area less the margin on both sides.
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), contents.width() - 2 * line_edit_margin)
            << box->text().toStdString();
        EXPECT_LE(box->fontMetrics().height(), contents.height()) << box->text().toStdString();
    }
};

TEST_F(EditorWindows, TheSplashIsABorderlessWindowOfItsDesignSize)
{
    app().dispatch([] { form<editor::Form3>().show(); });
    settle();
    QWidget* splash = window_of(form<editor::Form3>());
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    // 852 x 315 pixels for 12780 x 4725 twips comes to 15 twips per pixel.
    EXPECT_EQ(splash->size(), QSize(852, 315)); // 12780 x 4725 twips
    EXPECT_TRUE(bluish(colour_at(splash, QPoint(100, 280)))) << "the splash picture";
    EXPECT_TRUE(bluish(colour_at(splash, QPoint(11, 24)))) << "the logo";
    EXPECT_FALSE(splash->windowIcon().isNull());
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
    // innerText gives the rendered text with the tags dropped, so the words across the b and font
    // elements read as one sentence.
    EXPECT_TRUE(run_script(*view->page(), "document.body.innerText").toString().contains("Hello bold and red text."));
    // The code view holds exactly the inner HTML of the document's active element.
    EXPECT_EQ(main().Text4.Text(), main().DHTMLEdit1.DOM().activeElement()->innerHTML());
    save_settled_screenshot(window, "main-window.png");
}

TEST_F(EditorWindows, TypingInTheDesignViewChangesThePageAndTheCodeViewFollows)
{
    show_main_window();
    // The selection is made through the engine, and the browser's own selection is checked to
    // match it.
    main().DHTMLEdit1.select("Welcome");
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(run_script(*view->page(), "getSelection().toString()").toString(), "Welcome");
    save_settled_screenshot(view, "design-view-selection.png");

    view->setFocus();
    // The keys go to the focus proxy, the widget that takes the view's keyboard input; "Hi"
    // replaces the selected Welcome.
    QTest::keyClicks(view->focusProxy(), "Hi");
    // The document changes asynchronously, so it is polled; once it has changed, the code view is
    // expected to follow without a wait.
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
    // With bold selected, Ctrl+V replaces it inside the b element.
    QTest::keyClick(view->focusProxy(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(wait_until([&] { return main().DHTMLEdit1.DocumentHTML().find("Hello <b>pasted </b>") != std::string::npos; }))
        << main().DHTMLEdit1.DocumentHTML();
    EXPECT_TRUE(wait_until([&] { return view->settled(); }));
    EXPECT_TRUE(run_script(*view->page(), "document.body.innerText").toString().contains("Hello pasted and"));
}

TEST_F(EditorWindows, TypingInTheCodeViewPatchesTheDesignView)
{
    show_main_window();
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    // A property set on the list survives only if the browser patches the page in place rather
    // than reloading it, which the last check relies on.
    run_script(*view->page(), "document.querySelector('ul').kept = true");
    QWidget* code_view = widget_of(main().Text4);
    ASSERT_NE(code_view, nullptr);
    app().dispatch([this] {
        main().Text4.SetFocus();
        // With the caret at 0, the typed text goes before the h1.
        main().Text4.set_SelStart(0);
    });
    QTest::keyClicks(code_view->focusProxy() ? code_view->focusProxy() : code_view, "Hi ");
    // Read at once without a wait: keys in the code view update the document straight away.
    EXPECT_EQ(main().DHTMLEdit1.DOM().body()->innerHTML().substr(0, 7), "Hi <h1>");
    EXPECT_TRUE(wait_until([&] { return view->settled(); }));
    EXPECT_EQ(run_script(*view->page(), "document.body.innerText").toString().left(10).toStdString(), "Hi\nWelcome");
    // What the keys did not change is the same in the browser.
    EXPECT_TRUE(run_script(*view->page(), "document.querySelector('ul').kept === true").toBool());
}

// Keys of another layout than the US one, and an input method's text, reach
// the page at their key up and survive the refresh of a Save.
TEST_F(EditorWindows, CharactersOfEveryLayoutTypedInTheCodeViewSurviveSave)
{
    show_main_window();
    QWidget* code_view = widget_of(main().Text4);
    ASSERT_NE(code_view, nullptr);
    app().dispatch([this] {
        main().Text4.SetFocus();
        main().Text4.set_SelStart(static_cast<int>(main().Text4.Text().size()));
    });
    QWidget* box = code_view->focusProxy() ? code_view->focusProxy() : code_view;
    for (QString typed : { QString("\u0437"), QString("\u0430"), QString(" "), QString("\u0436") }) {
        // Each character is sent as a press and a release that carry its text; the key code is the
        // uppercase letter's code point, or Key_Space for the space.
        int key = typed == " " ? int(Qt::Key_Space) : int(typed[0].toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &release);
    }
    // The input method commits é with no key event at all.
    QInputMethodEvent composed;
    composed.setCommitString("\u00e9");
    QApplication::sendEvent(box, &composed);
    std::string typed = "\u0437\u0430 \u0436\u00e9";
    EXPECT_NE(main().DHTMLEdit1.DOM().body()->innerHTML().find(typed), std::string::npos);
    // Ctrl+S saves, and the code view refreshed afterwards, as well as the file on disk, must both
    // still hold every typed character.
    QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(main().Text4.Text().find(typed), std::string::npos) << main().Text4.Text();
    std::ifstream saved(drive_c() / "site" / "index.html");
    std::string page((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find(typed), std::string::npos) << page;
}

// Keys typed into the design view from the moment the window shows, while the
// browser still loads the page, all reach it in order.
TEST_F(EditorWindows, KeysTypedWhileTheDesignViewStartsAllArrive)
{
    // Shown and focused in one dispatch with no settle, so the keys arrive while the browser is
    // still loading.
    app().dispatch([this] {
        main().show();
        main().DHTMLEdit1.SetFocus();
    });
    auto* view = dynamic_cast<DesignView*>(widget_of(main().DHTMLEdit1));
    ASSERT_NE(view, nullptr);
    // The view does not take keys yet, so they have to be held and passed on later.
    EXPECT_FALSE(view->takes_keys());
    for (char c : std::string("Typed while it starts ")) {
        // The proxy is read again for every key, since it can change while the browser starts.
        QWidget* target = view->focusProxy() ? view->focusProxy() : view;
        QTest::keyClick(target, c);
        // A short pause between keys spreads them over the start-up.
        QTest::qWait(25);
    }
    // Done only when the view has settled and the router holds no more keys.
    EXPECT_TRUE(wait_until([&] { return view->settled() && !input_router().holding(); }));
    // The text lands whole and in order before Welcome, so no key was lost or moved.
    EXPECT_NE(main().DHTMLEdit1.DOM().body()->innerHTML().find("Typed while it starts Welcome"), std::string::npos)
        << main().DHTMLEdit1.DOM().body()->innerHTML();
}

// Tab in the design view moves the focus to the code view; the keys typed
// right after it, before the browser has handed Tab back, follow it there.
TEST_F(EditorWindows, KeysTypedRightAfterTabAllLandInTheCodeView)
{
    show_main_window();
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    app().dispatch([this] { main().DHTMLEdit1.SetFocus(); });
    settle();
    ASSERT_EQ(QApplication::focusWidget(), view->focusProxy());
    main().DHTMLEdit1.select("Welcome");
    EXPECT_TRUE(wait_until([&] { return view->settled(); }));
    // As the window system hands keys on: each to the widget that has the focus
    // when it comes, without waiting for the one before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (char c : std::string("word"))
        QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_TRUE(wait_until([&] { return view->settled() && !input_router().holding(); }));
    EXPECT_EQ(main().isfoc, 1);
    EXPECT_TRUE(main().Text4.has_focus());
    std::string body = main().DHTMLEdit1.DOM().body()->innerHTML();
    // The heading is unchanged, so no letter reached the design view, where it would have replaced
    // the selected Welcome.
    EXPECT_NE(body.find("<h1>Welcome</h1>"), std::string::npos) << body;
    EXPECT_NE(main().Text4.Text().find("word"), std::string::npos) << main().Text4.Text();
}

TEST_F(EditorWindows, TextDroppedOnTheDesignViewGoesInWhereItFallsAndTheCodeViewFollows)
{
    show_main_window();
    DesignView* view = design_view();
    ASSERT_NE(view, nullptr);
    // With the code view focused, only the drop's handler brings the code view up to date.
    app().dispatch([this] { main().Text4.SetFocus(); });
    ASSERT_EQ(main().isfoc, 1);
    // A null point means the text was not found on the page.
    QPoint at = tessary_test::point_of_text(*view->page(), "bold");
    ASSERT_FALSE(at.isNull());
    tessary_test::drop_text(*view, at, "dropped ");
    // The dropped text goes inside the b element, just before bold.
    EXPECT_TRUE(wait_until([&] { return main().Text4.Text().find("Hello <b>dropped bold</b>") != std::string::npos; }))
        << main().Text4.Text();
    EXPECT_EQ(main().Text4.Text(), main().DHTMLEdit1.DOM().activeElement()->innerHTML());
    EXPECT_TRUE(wait_until([&] { return view->settled(); }));
    EXPECT_TRUE(run_script(*view->page(), "document.body.innerText").toString().contains("Hello dropped bold and"));
}

TEST_F(EditorWindows, EveryToolbarButtonShowsItsPictureAndNoText)
{
    show_main_window();
    for (const editor::ToolbarButton& entry : editor::toolbar_table()) {
        auto* button = qobject_cast<QPushButton*>(widget_of(main().button(entry.name)));
        ASSERT_NE(button, nullptr) << entry.name;
        EXPECT_EQ(button->text(), "") << entry.name;
        // 495 twips at 15 twips per pixel is 33 pixels.
        EXPECT_EQ(button->size(), QSize(33, 33)) << entry.name; // 495 twips
        EXPECT_EQ(button->iconSize(), QSize(22, 22)) << entry.name << " " << entry.picture;
        // The icon must give a real pixmap at the 22 x 22 size it is shown at.
        EXPECT_FALSE(button->icon().pixmap(22, 22).isNull()) << entry.name << " " << entry.picture;
        EXPECT_EQ(button->toolTip().toStdString(), entry.tooltip) << entry.name;
    }
    EXPECT_FALSE(window_of(main())->windowIcon().isNull());
    save_screenshot(widget_of(main().CoolBar1), "toolbar.png");
}

TEST_F(EditorWindows, AMenuItemCaptionedWithADashIsASeparatorLine)
{
    show_main_window();
    for (const char* name : { "m1", "dg", "ss4" }) {
        auto* menu = window_of(main())->findChild<QMenu*>(name);
        ASSERT_NE(menu, nullptr) << name;
        for (QAction* action : menu->actions())
            EXPECT_FALSE(action->text() == "-") << name << ": a separator shows its dash";
    }
    auto* file = window_of(main())->findChild<QMenu*>("m1");
    QStringList items;
    for (QAction* action : file->actions())
        items << (action->isSeparator() ? QStringLiteral("----") : action->text());
    EXPECT_EQ(items.join('|'),
        "New\tCtrl+N|----|Open...\tCtrl+O|Open URL as Document..|Save\tCtrl+S|Save as|----|Open last used Doc|----|"
        "Print...\tCtrl+P|Exit");
    file->popup(window_of(main())->mapToGlobal(QPoint(0, 0)));
    settle();
    save_screenshot(file, "file-menu.png");
    // Hidden after the screenshot, so no open menu stays up.
    file->hide();
}

TEST_F(EditorWindows, TheAboutBoxesShowTheirPictures)
{
    QWidget* about = show_window<editor::Form2>();
    ASSERT_NE(about, nullptr);
    QWidget* client = widget_of(form<editor::Form2>().Image3)->parentWidget();
    EXPECT_TRUE(bluish(colour_at(client, QPoint(20, 100)))) << "the banner, cut on the left";
    EXPECT_TRUE(bluish(colour_at(client, QPoint(20, 168)))) << "the logo";
    save_screenshot(about, "about.png");
    app().dispatch([] { form<editor::Form2>().unload(); });

    QWidget* developer = show_window<editor::Form10>();
    ASSERT_NE(developer, nullptr);
    // The developer picture is shown at 258 x 240 pixels.
    EXPECT_EQ(widget_of(form<editor::Form10>().Image1)->size(), QSize(258, 240));
    EXPECT_TRUE(bluish(colour_at(widget_of(form<editor::Form10>().Image1), QPoint(70, 220)))) << "the developer";
    save_screenshot(developer, "developer.png");
    app().dispatch([] { form<editor::Form10>().unload(); });
}

TEST_F(EditorWindows, TheBoxBandShowsItsWholeTexts)
{
    show_main_window();
    expect_labels_show_their_texts(main());
    auto* colour_box = qobject_cast<QLineEdit*>(widget_of(main().Text5));
    ASSERT_NE(colour_box, nullptr);
    // The colour box starts at #000000, and that text must fit its box.
    EXPECT_EQ(colour_box->text(), "#000000");
    expect_box_shows_its_text(colour_box);
}

// Each window that carries a colour mixer, with its sliders at the full value and
// a tick of its timers: the widest percentages ("Green : 100%").
template<class F>
class MixerWindow : public EditorWindows { };

using MixerWindows = ::testing::Types<editor::Form15, editor::Form16, editor::Form17, editor::Form18, editor::Form19,
    editor::Form21, editor::Form23, editor::Form24>;
TYPED_TEST_SUITE(MixerWindow, MixerWindows);

TYPED_TEST(MixerWindow, ShowsItsLabelsAndColourTextWhole)
{
    // show_window is a member template of a dependent base, so the call needs this-> and template.
    QWidget* window = this->template show_window<TypeParam>();
    ASSERT_NE(window, nullptr);
    TypeParam& mixer = form<TypeParam>();
    this->app().dispatch([&] {
        // All sliders go to their Max first and every timer ticks once after that, so the labels
        // show the full value, which gives the widest texts.
        for (Control* control : mixer.controls()) {
            if (auto* slider = dynamic_cast<Slider*>(control))
                slider->set_Value(slider->Max());
        }
        for (Control* control : mixer.controls()) {
            if (auto* timer = dynamic_cast<Timer*>(control))
                timer->Tick();
        }
    });
    this->settle();
    this->expect_labels_show_their_texts(mixer);
    // Only the visible boxes whose text starts with # count as colour texts.
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && box->text().startsWith('#'))
            this->expect_box_shows_its_text(box);
    }
    this->save_screenshot(window, QString::fromStdString("mixer-" + mixer.name() + ".png"));
    this->app().dispatch([&] { mixer.unload(); });
}

} // namespace
} // namespace editor_qt_test
