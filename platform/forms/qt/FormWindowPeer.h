#pragma once

#include "platform/forms/Peer.h"

#include <QMargins>
#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace platform::forms {
class Form;
}

namespace platform::forms::qt {

class QtBackend;

// The peer of a window: a top-level widget holding the menu bar and, below it,
// the client area where the controls stand. Width and Height of the window are
// its outer size; the client area is what the frame, the title bar and the menu
// bar leave. The close box asks the window to unload; the window decides.
class FormWindowPeer : public FormPeer {
public:
    FormWindowPeer(QtBackend& backend, Form& form);
    ~FormWindowPeer() override;

    Form& form() const { return m_form; }
    QWidget* window() const;
    QWidget* client() const;
    QMenuBar* menu_bar() const;

    void changed(Aspect aspect) override;
    void activated() override;
    void popup_menu(Menu& menu) override;

    // The peer of a top-level widget, or null.
    static FormWindowPeer* of(const QWidget* window);

    // Called by the window widget.
    void close_requested();
    void geometry_changed();
    void activation_changed();
    // The user pressed a mouse button in the window: what the window system
    // activates from now on is the user's choice.
    void mouse_pressed();
    // The menu bar shows while one of its menus is visible.
    void menus_changed();

private:
    void apply_flags();
    void apply_geometry();
    void apply_owner();
    void apply_focus();
    void apply_tab_order();
    QMargins frame_margins() const;

    QtBackend& m_backend;
    Form& m_form;
    QObject m_context;
    QPointer<QWidget> m_window;
    QMargins m_margins_applied;
    bool m_applying = false;
};

} // namespace platform::forms::qt
