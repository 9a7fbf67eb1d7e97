#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class Slider;
}

namespace platform::forms::qt {

// A horizontal track bar. The user's drags and clicks on the track move it in the
// model (Scroll, then Change); keys move it in the model.
class SliderPeer : public WidgetPeer {
public:
    explicit SliderPeer(Slider& slider);

protected:
    void apply(Aspect aspect) override;

private:
    Slider& m_slider;
};

} // namespace platform::forms::qt
