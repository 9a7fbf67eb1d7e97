/*
 * Shows a Label model as a QLabel that takes its text as plain text. apply maps each changed
 * aspect onto the widget. With AutoSize on, fit_to_text measures the caption and writes the size
 * back to the model. Caption, font and style changes all end in fit_to_text, so an auto-sized
 * label is measured again after anything that can change how much room its text takes.
 */
#include "platform/forms/qt/LabelPeer.h"

#include "platform/forms/Label.h"
#include "platform/forms/qt/QtText.h"
#include "platform/forms/qt/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <cmath>

namespace platform::forms::qt {

namespace {

QLabel* label_widget(QWidget* widget)
{
    return static_cast<QLabel*>(widget);
}

Qt::Alignment alignment_of(TextAlign alignment)
{
    switch (alignment) {
    case TextAlign::right:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::center:
        return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

LabelPeer::LabelPeer(Label& label)
    : WidgetPeer(label, new QLabel(parent_widget(label)))
    , m_label(label)
{
    // Plain text is set before apply_all puts the caption in, so a caption that looks like markup
    // shows as typed.
    label_widget(widget())->setTextFormat(Qt::PlainText);
    apply_all();
}

bool LabelPeer::fills_background() const
{
    return m_label.BackStyle() != 0;
}

void LabelPeer::apply(Aspect aspect)
{
    QLabel* label = label_widget(widget());
    switch (aspect) {
    case Aspect::caption:
        label->setText(without_access_keys(m_label.Caption()));
        fit_to_text();
        break;
    case Aspect::font:
        fit_to_text();
        break;
    case Aspect::style:
        label->setAlignment(alignment_of(m_label.Alignment()));
        // An auto-sized label grows to fit its text instead of wrapping it.
        label->setWordWrap(!m_label.AutoSize());
        label->setFrameStyle(m_label.BorderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        label->setAutoFillBackground(fills_background());
        fit_to_text();
        break;
    default:
        break;
    }
}

void LabelPeer::fit_to_text()
{
    if (!m_label.AutoSize())
        return;
    QLabel* label = label_widget(widget());
    QFontMetrics metrics(label->font());
    // The huge rectangle puts no bound on the text, so only its own line breaks split lines; the
    // frame width is then counted on both sides.
    QRect text = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::TextExpandTabs, label->text());
    int frame = 2 * label->frameWidth();
    int width = static_cast<int>(std::lround(to_twips(text.width() + frame)));
    int height = static_cast<int>(std::lround(to_twips(text.height() + frame)));
    // Sizes are compared in pixels, so a model size that rounds to the same pixels is left alone,
    // and no needless move or place change follows.
    if (to_pixels(width) == to_pixels(m_label.Width()) && to_pixels(height) == to_pixels(m_label.Height()))
        return;
    m_label.move(m_label.Left(), m_label.Top(), width, height);
    // While the window loads, the label does not know its peer yet.
    changed(Aspect::place);
}

} // namespace platform::forms::qt
