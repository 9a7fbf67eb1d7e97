/*
 * Binds a Slider model to a horizontal QSlider. The user's actions on the widget go to the model
 * as scroll input, and the model's values are written back into the widget with its signals
 * blocked.
 */
#include "platform/forms/qt/SliderPeer.h"

#include "platform/forms/Slider.h"
#include "platform/forms/UserInput.h"

#include <QSignalBlocker>
#include <QSlider>

namespace platform::forms::qt {

namespace {

QSlider* slider_widget(QWidget* widget)
{
    return static_cast<QSlider*>(widget);
}

QSlider::TickPosition ticks_of(int tick_style)
{
    switch (tick_style) {
    case 0:
        return QSlider::TicksBelow;
    case 1:
        return QSlider::TicksAbove;
    case 2:
        return QSlider::TicksBothSides;
    default:
        return QSlider::NoTicks;
    }
}

} // namespace

SliderPeer::SliderPeer(Slider& slider)
    : WidgetPeer(slider, new QSlider(Qt::Horizontal, parent_widget(slider)))
    , m_slider(slider)
{
    QObject::connect(slider_widget(widget()), &QSlider::actionTriggered, &m_context, [this](int) {
        // The scroll input can run model code that destroys this peer and its context, so the
        // guard is checked before the peer is touched again.
        QPointer<QObject> alive(&m_context);
        int position = slider_widget(widget())->sliderPosition();
        // A scroll is reported only when the position really differs from the model's value.
        if (position != m_slider.Value())
            input::scroll(m_slider, position);
        if (alive)
            changed(Aspect::value);
    });
    apply_all();
}

void SliderPeer::apply(Aspect aspect)
{
    QSlider* track = slider_widget(widget());
    QSignalBlocker quiet(track);
    switch (aspect) {
    case Aspect::list:
    case Aspect::style:
        track->setRange(m_slider.Min(), m_slider.Max());
        track->setSingleStep(m_slider.SmallChange());
        track->setPageStep(m_slider.LargeChange());
        track->setTickPosition(ticks_of(m_slider.TickStyle()));
        track->setTickInterval(m_slider.TickFrequency());
        // A range or style change also rewrites the value, because setRange may have clamped the
        // shown position.
        [[fallthrough]];
    case Aspect::value:
        track->setValue(m_slider.Value());
        track->setSliderPosition(m_slider.Value());
        break;
    default:
        break;
    }
}

} // namespace platform::forms::qt
