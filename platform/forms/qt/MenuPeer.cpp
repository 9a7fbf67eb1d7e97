/*
 * Builds the Qt side of a Menu model item and mirrors its caption, shortcut, check mark, enabled
 * and visible state onto it. The constructor finds where the item goes, either through its
 * parent's peer or the form window's menu bar, so a parent's peer must exist before its
 * children's. It then makes a QMenu or a plain QAction and pushes the starting state through
 * changed. A triggered action reaches the model as menu input.
 */
#include "platform/forms/qt/MenuPeer.h"

#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/QtText.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform::forms::qt {

MenuPeer::MenuPeer(Menu& item)
    : m_item(item)
{
    QWidget* parent_menu = nullptr;
    if (Menu* parent = item.parent()) {
        if (auto* parent_peer = dynamic_cast<MenuPeer*>(parent->peer()))
            parent_menu = parent_peer->menu();
    } else if (FormWindowPeer* window = window_peer()) {
        parent_menu = window->menu_bar();
    }
    // A top-level item gets a QMenu even with no items below it, so it can sit in the menu bar.
    if (!item.parent() || !item.items().empty()) {
        m_menu = new QMenu(window_peer() ? window_peer()->window() : nullptr);
        m_menu->setObjectName(to_qstring(item.name()));
        m_action = m_menu->menuAction();
    } else {
        m_action = new QAction(parent_menu);
        m_action->setObjectName(to_qstring(item.name()));
        QObject::connect(m_action, &QAction::triggered, &m_context, [this] {
            QPointer<QObject> alive(&m_context);
            input::menu(m_item);
            // The model decides the check mark, not the click.
            if (alive)
                changed(Aspect::checked);
        });
    }
    if (parent_menu)
        parent_menu->addAction(m_action);
    // Together these cover all the state changed handles, since the caption case also writes the
    // shortcut.
    for (Aspect aspect : { Aspect::caption, Aspect::checked, Aspect::enabled, Aspect::visible })
        changed(aspect);
}

MenuPeer::~MenuPeer()
{
    // Deleting an action takes it out of every menu that shows it.
    if (m_menu)
        m_menu->deleteLater();
    else if (m_action)
        m_action->deleteLater();
}

FormWindowPeer* MenuPeer::window_peer() const
{
    return dynamic_cast<FormWindowPeer*>(m_item.form().peer());
}

void MenuPeer::changed(Aspect aspect)
{
    // Once Qt has deleted the action the QPointer reads null and nothing is done.
    if (!m_action)
        return;
    switch (aspect) {
    case Aspect::caption:
    case Aspect::shortcut: {
        // A separator shows no text: some styles draw a separator's text as a heading.
        m_action->setSeparator(m_item.is_separator());
        // Qt menus draw the text after a tab as the shortcut column: "Open" with a shortcut whose
        // key_text is K becomes "Open\tK".
        QString text = m_item.is_separator() ? QString() : to_qstring(m_item.Caption());
        if (m_item.Shortcut())
            text += u'\t' + to_qstring(key_text(*m_item.Shortcut()));
        m_action->setText(text);
        if (m_menu)
            m_menu->setTitle(to_qstring(m_item.Caption()));
        break;
    }
    case Aspect::checked:
        // Only a checked item is made checkable, so an unchecked one shows no check box at all.
        m_action->setCheckable(m_item.Checked());
        m_action->setChecked(m_item.Checked());
        break;
    case Aspect::enabled:
        m_action->setEnabled(m_item.Enabled());
        break;
    case Aspect::visible:
        m_action->setVisible(m_item.Visible());
        // A top-level menu's visibility changes the menu bar, so the window is told.
        if (!m_item.parent())
            if (FormWindowPeer* window = window_peer())
                window->menus_changed();
        break;
    default:
        break;
    }
}

} // namespace platform::forms::qt
