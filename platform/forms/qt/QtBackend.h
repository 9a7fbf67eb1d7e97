#pragma once

#include "platform/forms/Backend.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QEventLoop;

class QApplication;

namespace platform::forms::qt {

class InputRouter;

// The backend of real windows: every window and control shows as a Qt widget,
// the user's input comes back as the model's events, the services are Qt's
// dialogs, clipboard and fonts, and timers run on QTimer. Uses the QApplication
// that exists, or makes one.
class QtBackend : public Backend {
public:
    QtBackend();
    ~QtBackend() override;

    std::unique_ptr<FormPeer> create_peer(Form& form) override;
    std::unique_ptr<ControlPeer> create_peer(Control& control) override;
    Answer message_box(const MessageBoxRequest& request) override;
    std::string input_box(std::string_view message, std::string_view title) override;
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override;
    void set_clipboard_text(std::string_view text) override;
    std::string clipboard_text() override;
    void set_clipboard_html(std::string_view html) override;
    std::string clipboard_html() override;
    void clear_clipboard() override;
    std::vector<std::string> screen_fonts() override;
    ScreenSize screen_size() override;
    void print_html(std::string_view html, std::string_view title) override;
    int run(Application& application) override;
    // A nested event loop, left when the window is done or the program ends.
    void run_modal(Form& form) override;
    void quit() override;
    // The window was hidden or unloaded: its modal show returns.
    void modal_window_done(const Form& form);

    // The frame that the window system puts around a decorated window, as far
    // as a shown window has told it (none before).
    QMargins frame_margins() const { return m_frame_margins; }
    void learn_frame_margins(QMargins margins) { m_frame_margins = margins; }

    // The window the model made active last, until the window system follows or
    // the user presses a button: an activation of another window that the
    // window system reports meanwhile is an echo of an older request.
    void request_activation(QWidget* window) { m_requested_window = window; }
    void clear_activation_request() { m_requested_window = nullptr; }
    bool activation_requested_elsewhere(const QWidget* window) const;
    // A window that goes away is no longer waited for.
    void forget_window(const QWidget* window);
    // Where the user's input goes into the model.
    InputRouter& input_router() { return *m_router; }

private:
    // The parent of the modal dialogs: the model's active window.
    QWidget* dialog_parent() const;

    std::unique_ptr<QApplication> m_own_application;
    std::unique_ptr<InputRouter> m_router;
    QMargins m_frame_margins;
    QPointer<QWidget> m_requested_window;
    bool m_running = false;
    struct ModalLoop {
        const Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalLoop> m_modal_loops;
};

} // namespace platform::forms::qt
