#pragma once

#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class Label;
}

namespace platform::forms::qt {

// A label: its caption wraps at its width and shows no access key; one that
// sizes itself to its text writes the measured size back to the model.
class LabelPeer : public WidgetPeer {
public:
    explicit LabelPeer(Label& label);

    bool clicks_on_release() const override { return true; }

protected:
    void apply(Aspect aspect) override;
    bool fills_background() const override;

private:
    void fit_to_text();

    Label& m_label;
};

} // namespace platform::forms::qt
