/*
 * Puts the forms runtime on Qt. The constructor sets up the QApplication, fonts, icon theme and an
 * application-wide input filter. create_peer picks a peer class for each model object, and the
 * dialog, clipboard, screen and print services wrap Qt calls. run and run_modal drive Qt event
 * loops until the model says the program or a modal form is done. A stack of nested modal loops is
 * shared by run_modal, modal_window_done and quit, and m_running tells quit whether there is a
 * main loop to leave.
 */
#include "platform/forms/qt/QtBackend.h"

#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/CoolBar.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Slider.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/qt/CheckBoxPeer.h"
#include "platform/forms/qt/ComboBoxPeer.h"
#include "platform/forms/qt/CommandButtonPeer.h"
#include "platform/forms/qt/ContainerPeers.h"
#include "platform/forms/qt/DirListBoxPeer.h"
#include "platform/forms/qt/DriveListBoxPeer.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/InputRouter.h"
#include "platform/forms/qt/LabelPeer.h"
#include "platform/forms/qt/ListBoxPeer.h"
#include "platform/forms/qt/MakeQtBackend.h"
#include "platform/forms/qt/MenuPeer.h"
#include "platform/forms/qt/ModalDialogs.h"
#include "platform/forms/qt/PagePrinter.h"
#include "platform/forms/qt/PeerFactories.h"
#include "platform/forms/qt/Picture.h"
#include "platform/forms/qt/QtFont.h"
#include "platform/forms/qt/QtText.h"
#include "platform/forms/qt/SliderPeer.h"
#include "platform/forms/qt/TextBoxPeer.h"
#include "platform/forms/qt/TimerPeer.h"
#include "platform/forms/qt/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QMimeData>
#include <QScreen>
#include <cmath>

namespace platform::forms::qt {

namespace {

// QApplication keeps a reference to its arguments for its whole life.
int g_argc = 1;
char g_program[] = "tessary";
char* g_argv[] = { g_program, nullptr };

// A copy of the clipboard's text and HTML, so that setting one keeps the other.
QMimeData* clipboard_copy()
{
    // The caller hands the new object to setMimeData, which takes ownership of it.
    auto* data = new QMimeData;
    if (const QMimeData* current = QGuiApplication::clipboard()->mimeData()) {
        if (current->hasText())
            data->setText(current->text());
        if (current->hasHtml())
            data->setHtml(current->html());
    }
    return data;
}

} // namespace

std::unique_ptr<Backend> make_qt_backend()
{
    return std::make_unique<QtBackend>();
}

QtBackend::QtBackend()
{
    // An existing QApplication, such as one a test made, is used as it is and not owned.
    if (!QApplication::instance())
        m_own_application = std::make_unique<QApplication>(g_argc, g_argv);
    // The model decides when the program ends, not the last window closing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Fonts, icons and the event filter all need the application object, so they come after it.
    install_window_fonts();
    choose_icon_theme();
    // Message boxes and prompts carry the program's icon, as its windows do.
    QApplication::setWindowIcon(Picture("icon").icon());
    m_router = std::make_unique<InputRouter>();
    // Installed on the application, the router sees every object's events before they arrive.
    QApplication::instance()->installEventFilter(m_router.get());
}

QtBackend::~QtBackend()
{
    // The filter is removed here, before m_router is destroyed with the other members, so the
    // application never calls a dead filter.
    QApplication::instance()->removeEventFilter(m_router.get());
}

std::unique_ptr<FormPeer> QtBackend::create_peer(Form& form)
{
    return std::make_unique<FormWindowPeer>(*this, form);
}

std::unique_ptr<ControlPeer> QtBackend::create_peer(Control& control)
{
    // Registered factories go first, so they can take over any control kind. Among the built-in
    // kinds the first matching cast wins, so a kind derived from another must be tested before it.
    // Anything unmatched gets a PanelPeer.
    if (auto peer = create_registered_peer(control))
        return peer;
    if (auto* item = dynamic_cast<Menu*>(&control))
        return std::make_unique<MenuPeer>(*item);
    if (auto* timer = dynamic_cast<Timer*>(&control))
        return std::make_unique<TimerPeer>(*timer);
    if (dynamic_cast<CommonDialog*>(&control))
        return nullptr; // its dialogs are the backend's file_dialog
    if (auto* label = dynamic_cast<Label*>(&control))
        return std::make_unique<LabelPeer>(*label);
    if (auto* button = dynamic_cast<CommandButton*>(&control))
        return std::make_unique<CommandButtonPeer>(*button);
    if (auto* box = dynamic_cast<CheckBox*>(&control))
        return std::make_unique<CheckBoxPeer>(*box);
    if (auto* text = dynamic_cast<TextBox*>(&control))
        return std::make_unique<TextBoxPeer>(*text);
    if (auto* combo = dynamic_cast<ComboBox*>(&control))
        return std::make_unique<ComboBoxPeer>(*combo);
    if (auto* list = dynamic_cast<ListBox*>(&control))
        return std::make_unique<ListBoxPeer>(*list);
    if (auto* slider = dynamic_cast<Slider*>(&control))
        return std::make_unique<SliderPeer>(*slider);
    if (auto* drives = dynamic_cast<DriveListBox*>(&control))
        return std::make_unique<DriveListBoxPeer>(*drives);
    if (auto* folders = dynamic_cast<DirListBox*>(&control))
        return std::make_unique<DirListBoxPeer>(*folders);
    if (auto* frame = dynamic_cast<Frame*>(&control))
        return std::make_unique<FramePeer>(*frame);
    if (auto* picture = dynamic_cast<PictureBox*>(&control))
        return std::make_unique<PictureBoxPeer>(*picture);
    if (auto* image = dynamic_cast<Image*>(&control))
        return std::make_unique<ImagePeer>(*image);
    if (auto* bar = dynamic_cast<CoolBar*>(&control))
        return std::make_unique<CoolBarPeer>(*bar);
    return std::make_unique<PanelPeer>(control);
}

QWidget* QtBackend::dialog_parent() const
{
    Form* active = Application::current().active_form();
    auto* peer = active ? dynamic_cast<FormWindowPeer*>(active->peer()) : nullptr;
    // A hidden or missing window gives null, and the dialog then opens over no window.
    return peer && peer->window() && peer->window()->isVisible() ? peer->window() : nullptr;
}

Answer QtBackend::message_box(const MessageBoxRequest& request)
{
    return show_message_box(dialog_parent(), request);
}

std::string QtBackend::input_box(std::string_view message, std::string_view title)
{
    return show_input_box(dialog_parent(), message, title);
}

std::optional<std::string> QtBackend::file_dialog(const FileDialogRequest& request)
{
    return show_file_dialog(dialog_parent(), request);
}

void QtBackend::set_clipboard_text(std::string_view text)
{
    QMimeData* data = clipboard_copy();
    // Built on a copy, so the clipboard's HTML survives setting its text; set_clipboard_html keeps
    // the text in the same way.
    data->setText(to_qstring(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtBackend::clipboard_text()
{
    return to_utf8(QGuiApplication::clipboard()->text());
}

void QtBackend::set_clipboard_html(std::string_view html)
{
    QMimeData* data = clipboard_copy();
    data->setHtml(to_qstring(html));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::string QtBackend::clipboard_html()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No clipboard data, or data without HTML, gives an empty string.
    return data && data->hasHtml() ? to_utf8(data->html()) : std::string();
}

void QtBackend::clear_clipboard()
{
    QGuiApplication::clipboard()->clear();
}

std::vector<std::string> QtBackend::screen_fonts()
{
    std::vector<std::string> fonts;
    for (const QString& family : QFontDatabase::families())
        fonts.push_back(to_utf8(family));
    return fonts;
}

ScreenSize QtBackend::screen_size()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a fixed size of 15360 by 11520 is returned.
    if (!screen)
        return { 1024 * 15, 768 * 15 };
    QSize size = screen->geometry().size();
    return { static_cast<int>(std::lround(to_twips(size.width()))),
        static_cast<int>(std::lround(to_twips(size.height()))) };
}

void QtBackend::print_html(std::string_view html, std::string_view title)
{
    // The home folder is where choose_printer aims its PDF when no printer is installed.
    print_page(to_qstring(html), to_qstring(title), QDir::homePath());
}

int QtBackend::run(Application& application)
{
    m_running = true;
    // exec returns whenever the Qt loop is told to exit, and it is entered again until the
    // application reports it has finished.
    while (!application.finished())
        QApplication::exec();
    m_running = false;
    return application.exit_status();
}

void QtBackend::run_modal(Form& form)
{
    QEventLoop loop;
    // Each call pushes its loop, so nested modal forms make a stack. The innermost entry is popped
    // when its wait ends.
    m_modal_loops.push_back(ModalLoop { &form, &loop });
    // Quitting a loop ends only one exec; the form's state then decides whether to wait again, so
    // a quit while the form is still shown just restarts the wait.
    while (form.loaded() && form.Visible() && !Application::current().finished())
        loop.exec();
    m_modal_loops.pop_back();
}

void QtBackend::modal_window_done(const Form& form)
{
    // Every loop waiting on this form is quit, while loops for other forms keep running.
    for (const ModalLoop& modal : m_modal_loops)
        if (modal.form == &form)
            modal.loop->quit();
}

void QtBackend::quit()
{
    // Every modal loop is told to end before the main loop, so nested modal waits return as well.
    for (const ModalLoop& modal : m_modal_loops)
        modal.loop->quit();
    // Outside run (a test driving the model itself) there is no loop to leave,
    // and leaving none keeps later modal dialogs working.
    if (m_running)
        QCoreApplication::exit(0);
}

bool QtBackend::activation_requested_elsewhere(const QWidget* window) const
{
    // True only when a different window that is still visible was asked to become active.
    return m_requested_window && m_requested_window != window && m_requested_window->isVisible();
}

void QtBackend::forget_window(const QWidget* window)
{
    // Clears the request when its window goes, so the stored pointer is never compared once that
    // window is gone.
    if (m_requested_window == window)
        m_requested_window = nullptr;
}

} // namespace platform::forms::qt
