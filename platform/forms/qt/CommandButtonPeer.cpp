/*
 * Shows the model command button as a QPushButton. A mouse click, or Space or Enter once the model
 * has seen the key, calls the model's clicked inside input::event. apply copies the caption and,
 * for style 1, the picture as the icon.
 */
#include "platform/forms/qt/CommandButtonPeer.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/Picture.h"
#include "platform/forms/qt/QtText.h"

#include <QIcon>
#include <QPushButton>

namespace platform::forms::qt {

namespace {

QPushButton* button_widget(QWidget* widget)
{
    return static_cast<QPushButton*>(widget);
}

} // namespace

CommandButtonPeer::CommandButtonPeer(CommandButton& button)
    : WidgetPeer(button, new QPushButton(parent_widget(button)))
    , m_button(button)
{
    QPushButton* push = button_widget(widget());
    // With auto-default off, the widget takes no default-button role of its own, so Enter reaches
    // the button only through after_model_key.
    push->setAutoDefault(false);
    QObject::connect(
        push, &QPushButton::clicked, &m_context, [this] { input::event(m_button, [this] { m_button.clicked(); }); });
    apply_all();
}

void CommandButtonPeer::after_model_key(KeyStroke stroke)
{
    // A focused button is pressed by Space and Enter.
    if ((stroke.key == key::Space || stroke.key == key::Enter) && stroke.shift == shift::none)
        input::event(m_button, [this] { m_button.clicked(); });
}

void CommandButtonPeer::apply(Aspect aspect)
{
    QPushButton* push = button_widget(widget());
    switch (aspect) {
    case Aspect::caption:
        push->setText(to_qstring(m_button.Caption()));
        break;
    case Aspect::picture:
    // Picture and style share one case, because either of them decides whether the icon shows.
    case Aspect::style: {
        // Any style other than 1 gets an empty Picture, whose icon and size replace the earlier
        // ones.
        Picture picture = m_button.Style() == 1 ? Picture(m_button.Picture()) : Picture();
        push->setIcon(picture.icon());
        push->setIconSize(picture.size());
        break;
    }
    default:
        break;
    }
}

} // namespace platform::forms::qt
