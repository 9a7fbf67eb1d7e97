#include "platform/forms/qt/CheckBoxPeer.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/QtText.h"

#include <QCheckBox>

namespace platform::forms::qt {

namespace {

// A check box that leaves its state to the model. A click anywhere on it counts,
// beside its text as well, as on the window system it was laid out for.
class ModelCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { }
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

QCheckBox* box_widget(QWidget* widget)
{
    return static_cast<QCheckBox*>(widget);
}

} // namespace

CheckBoxPeer::CheckBoxPeer(CheckBox& box)
    : WidgetPeer(box, new ModelCheckBox(parent_widget(box)))
    , m_box(box)
{
    QObject::connect(box_widget(widget()), &QCheckBox::clicked, &m_context, [this] {
        QPointer<QObject> alive(&m_context);
        input::event(m_box, [this] { m_box.clicked(); });
        if (alive)
            changed(Aspect::value);
    });
    apply_all();
}

void CheckBoxPeer::apply(Aspect aspect)
{
    QCheckBox* check = box_widget(widget());
    switch (aspect) {
    case Aspect::caption:
        check->setText(to_qstring(m_box.Caption()));
        break;
    case Aspect::value:
        check->setTristate(m_box.Value() == 2);
        check->setCheckState(m_box.Value() == 1 ? Qt::Checked
                : m_box.Value() == 2            ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
        break;
    default:
        break;
    }
}

} // namespace platform::forms::qt
