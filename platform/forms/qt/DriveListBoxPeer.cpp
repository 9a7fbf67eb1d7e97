/*
 * Shows the model drive list as a non-editable QComboBox. apply refills the items and the index
 * from the model with signals blocked. A user's pick goes to the model through input::choose, and
 * the peer then re-reads the value unless the pick destroyed it.
 */
#include "platform/forms/qt/DriveListBoxPeer.h"

#include "platform/forms/DriveListBox.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/QtText.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace platform::forms::qt {

DriveListBoxPeer::DriveListBoxPeer(DriveListBox& drives)
    : WidgetPeer(drives, new QComboBox(parent_widget(drives)))
    , m_drives(drives)
{
    QObject::connect(static_cast<QComboBox*>(widget()), &QComboBox::activated, &m_context, [this](int index) {
        // choose may destroy this peer and its m_context, and the guard then skips changed.
        QPointer<QObject> alive(&m_context);
        if (index >= 0 && index < m_drives.ListCount())
            input::choose(m_drives, m_drives.List(index));
        if (alive)
            changed(Aspect::value);
    });
    apply_all();
}

KeyRoute DriveListBoxPeer::key_route(KeyStroke stroke) const
{
    // Up, Down and F1 + 3 are routed as widget_with_events, so that the widget moves its selection
    // or opens its list.
    bool moves = stroke.key == key::Up || stroke.key == key::Down || stroke.key == key::F1 + 3;
    return moves ? KeyRoute::widget_with_events : WidgetPeer::key_route(stroke);
}

void DriveListBoxPeer::apply(Aspect aspect)
{
    if (aspect != Aspect::value && aspect != Aspect::list)
        return;
    auto* combo = static_cast<QComboBox*>(widget());
    QSignalBlocker quiet(combo);
    // Both the value aspect and the list aspect rebuild all items before the index is set, so a
    // changed list is never shown with a stale index.
    combo->clear();
    for (int i = 0; i < m_drives.ListCount(); ++i)
        combo->addItem(to_qstring(m_drives.List(i)));
    combo->setCurrentIndex(m_drives.ListIndex());
}

} // namespace platform::forms::qt
