#pragma once

#include "platform/forms/Peer.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>

namespace platform::forms {
class Menu;
}

namespace platform::forms::qt {

class FormWindowPeer;

// The peer of a menu item. A menu of the menu bar and an item with items below
// it are a QMenu; any other item is an action of its parent's menu. Captions show
// as written, the shortcut's name beside them; the keys themselves reach the
// model as every key does, so a shortcut works whichever control has the focus
// and only while the window takes input.
class MenuPeer : public ControlPeer {
public:
    explicit MenuPeer(Menu& item);
    ~MenuPeer() override;

    void changed(Aspect aspect) override;

    // The menu of a menu or submenu; null for a plain item.
    QMenu* menu() const { return m_menu; }
    // The item's action (a menu's own action in its parent or the menu bar).
    QAction* action() const { return m_action; }

private:
    FormWindowPeer* window_peer() const;

    Menu& m_item;
    QObject m_context;
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};

} // namespace platform::forms::qt
