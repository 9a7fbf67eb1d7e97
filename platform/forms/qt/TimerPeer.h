#pragma once

#include "platform/forms/Peer.h"

#include <QPointer>
#include <QTimer>

namespace platform::forms {
class Timer;
}

namespace platform::forms::qt {

// A timer on QTimer: ticks every Interval while Enabled; setting either starts
// the count anew.
class TimerPeer : public ControlPeer {
public:
    explicit TimerPeer(Timer& timer);
    ~TimerPeer() override;

    void changed(Aspect aspect) override;
    QTimer* qtimer() const { return m_qtimer; }

private:
    void restart();

    Timer& m_timer;
    QPointer<QTimer> m_qtimer;
};

} // namespace platform::forms::qt
