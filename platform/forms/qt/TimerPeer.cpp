/*
 * Drives a Timer model from a QTimer: each timeout goes to the model as timer input, and a change
 * of Interval or Enabled restarts the count.
 */
#include "platform/forms/qt/TimerPeer.h"

#include "platform/forms/Timer.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/QtText.h"

namespace platform::forms::qt {

TimerPeer::TimerPeer(Timer& timer)
    : m_timer(timer)
    , m_qtimer(new QTimer)
{
    m_qtimer->setObjectName(to_qstring(timer.name()));
    m_qtimer->setTimerType(Qt::PreciseTimer);
    // The QTimer is the connection's context, so the connection ends when the timer is deleted.
    QObject::connect(m_qtimer, &QTimer::timeout, m_qtimer, [this] { input::timer(m_timer); });
    restart();
}

TimerPeer::~TimerPeer()
{
    // The tick that unloads the window runs inside the timer's own signal.
    if (m_qtimer) {
        m_qtimer->stop();
        QObject::disconnect(m_qtimer, &QTimer::timeout, nullptr, nullptr);
        m_qtimer->deleteLater();
    }
}

void TimerPeer::changed(Aspect aspect)
{
    if (aspect == Aspect::timer || aspect == Aspect::enabled)
        restart();
}

void TimerPeer::restart()
{
    m_qtimer->stop();
    // An Interval of zero or less leaves the timer stopped even while it is Enabled.
    if (m_timer.Enabled() && m_timer.Interval() > 0)
        m_qtimer->start(m_timer.Interval());
}

} // namespace platform::forms::qt
