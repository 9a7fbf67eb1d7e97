/*
 * Shows a ListBox as a single-selection QListWidget. apply copies the model's rows and ListIndex
 * into the widget with its signals blocked. A row the user picks goes the other way, as an input
 * event that sets ListIndex.
 */
#include "platform/forms/qt/ListBoxPeer.h"

#include "platform/forms/ListBox.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/QtText.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace platform::forms::qt {

namespace {

QListWidget* list_widget(QWidget* widget)
{
    return static_cast<QListWidget*>(widget);
}

} // namespace

ListBoxPeer::ListBoxPeer(ListBox& list)
    : WidgetPeer(list, new QListWidget(parent_widget(list)))
    , m_list(list)
{
    QListWidget* rows = list_widget(widget());
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->setContextMenuPolicy(Qt::NoContextMenu);
    // A row change while the model is being applied, or one that equals ListIndex already, raises
    // no event. m_context as receiver ends the connection with the peer.
    QObject::connect(rows, &QListWidget::currentRowChanged, &m_context, [this](int row) {
        if (m_applying || row == m_list.ListIndex())
            return;
        // If the event's handler destroys the peer, m_context dies with it and alive reads null,
        // so changed is not called on a dead peer.
        QPointer<QObject> alive(&m_context);
        input::event(m_list, [this, row] { m_list.set_ListIndex(row); });
        if (alive)
            changed(Aspect::selection);
    });
    apply_all();
}

KeyRoute ListBoxPeer::key_route(KeyStroke stroke) const
{
    if (stroke.key == key::PageUp || stroke.key == key::PageDown)
        return KeyRoute::widget_with_events;
    return WidgetPeer::key_route(stroke);
}

void ListBoxPeer::apply(Aspect aspect)
{
    QListWidget* rows = list_widget(widget());
    // Blocking signals keeps clear, addItem and setCurrentRow from being taken as picks by the
    // user.
    QSignalBlocker quiet(rows);
    switch (aspect) {
    case Aspect::list:
        rows->clear();
        for (int i = 0; i < m_list.ListCount(); ++i)
            rows->addItem(to_qstring(m_list.List(i)));
        [[fallthrough]];
    case Aspect::selection:
        rows->setCurrentRow(m_list.ListIndex());
        // A ListIndex of -1 gives no current row, and the selection is cleared too so no row stays
        // highlighted.
        if (m_list.ListIndex() < 0)
            rows->clearSelection();
        break;
    default:
        break;
    }
}

} // namespace platform::forms::qt
