#pragma once

#include "platform/forms/qt/TextMapping.h"
#include "platform/forms/qt/WidgetPeer.h"

namespace platform::forms {
class TextBox;
}

namespace platform::forms::qt {

// A text box: a line edit, or a plain-text editor when it is multi-line. The
// model edits the text (typing, Backspace, Delete, the clipboard keys); the
// widget shows it and lets the user move the caret and select with the mouse and
// the keys the model does not move by, and that selection goes back to SelStart
// and SelLength.
class TextBoxPeer : public WidgetPeer {
public:
    explicit TextBoxPeer(TextBox& box);

    KeyRoute key_route(KeyStroke stroke) const override;

protected:
    void apply(Aspect aspect) override;
    QPalette::ColorRole back_role() const override { return QPalette::Base; }
    QPalette::ColorRole fore_role() const override { return QPalette::Text; }
    bool fills_background() const override { return false; }

private:
    void apply_text();
    void apply_selection();
    void apply_style();
    // The widget's selection, written to the model.
    void selection_moved();

    TextBox& m_box;
    TextMapping m_mapping; // the model's text as the widget shows it
    bool m_following = false; // the model takes the widget's selection
};

} // namespace platform::forms::qt
