/*
 * Wraps a QComboBox around the model combo box. apply copies the model's list, index and text into
 * the widget with signals blocked. A pick from the drop-down goes to the model through
 * input::choose, and the peer then re-reads the selection and the text, so the model stays the
 * source of what is shown.
 */
#include "platform/forms/qt/ComboBoxPeer.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform::forms::qt {

namespace {

QComboBox* combo_widget(QWidget* widget)
{
    return static_cast<QComboBox*>(widget);
}

} // namespace

ComboBoxPeer::ComboBoxPeer(ComboBox& box)
    : WidgetPeer(box, new QComboBox(parent_widget(box)))
    , m_box(box)
{
    QComboBox* combo = combo_widget(widget());
    // Only the drop-down list style gets no line edit, so the lineEdit() checks below find none
    // for that style.
    combo->setEditable(box.Style() != ComboStyle::dropdown_list);
    // NoInsert keeps Enter from adding the typed text as an item, so the items come only from the
    // model's list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(8);
    if (combo->lineEdit()) {
        combo->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
        combo->lineEdit()->setAcceptDrops(false);
        combo->setCompleter(nullptr);
    }
    QObject::connect(combo, &QComboBox::activated, &m_context, [this](int index) {
        // choose may unload the form and destroy this peer together with m_context. The guard is
        // then null, and the peer is not touched afterwards.
        QPointer<QObject> alive(&m_context);
        if (index >= 0 && index < m_box.ListCount())
            input::choose(m_box, m_box.List(index));
        if (alive) {
            changed(Aspect::selection);
            changed(Aspect::text);
        }
    });
    apply_all();
}

KeyRoute ComboBoxPeer::key_route(KeyStroke stroke) const
{
    // F4 and Alt+Down open the list, as the widget does it.
    bool opens = stroke.key == key::F1 + 3 || (stroke.key == key::Down && stroke.shift == shift::Alt);
    return opens ? KeyRoute::widget_with_events : WidgetPeer::key_route(stroke);
}

void ComboBoxPeer::apply(Aspect aspect)
{
    QComboBox* combo = combo_widget(widget());
    // Signals stay blocked while the widget is refilled, so these changes do not come back into
    // the peer as signals.
    QSignalBlocker quiet(combo);
    switch (aspect) {
    case Aspect::list:
        combo->clear();
        for (int i = 0; i < m_box.ListCount(); ++i)
            combo->addItem(to_qstring(m_box.List(i)));
        // A new list also sets the index and text again, since clear() empties both of them.
        [[fallthrough]];
    case Aspect::selection:
    case Aspect::text:
        combo->setCurrentIndex(m_box.ListIndex());
        if (combo->lineEdit()) {
            combo->lineEdit()->setText(to_qstring(m_box.Text()));
            // end(false) puts the cursor after the text without selecting it.
            combo->lineEdit()->end(false);
        }
        break;
    default:
        break;
    }
}

} // namespace platform::forms::qt
