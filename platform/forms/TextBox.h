#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// An edit box. Positions and lengths count characters; a line break of a
// multi-line box is CR LF, two characters.
class TextBox : public Control {
public:
    using Control::Control;

    const std::string& Text() const { return m_text; }
    // Raises Change when the text differs; the caret goes to 0.
    void set_Text(std::string_view text);
    int SelStart() const { return m_sel_start; }
    // Clamped to the text; leaves an empty selection there. Error 380 below 0.
    void set_SelStart(int start);
    int SelLength() const { return m_sel_length; }
    // Clamped to the text after SelStart. Error 380 below 0.
    void set_SelLength(int length);
    std::string SelText() const;
    // Replaces the selection (inserts at the caret when it is empty) and leaves
    // the caret after the new text.
    void set_SelText(std::string_view text);
    // The user cannot change a locked box; code can.
    bool Locked() const { return m_locked; }
    void set_Locked(bool on);
    bool MultiLine() const { return m_multi_line; }
    void set_MultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return m_scroll_bars; }
    void set_ScrollBars(int bars);
    // The most characters the user can type; 0 for no limit.
    int MaxLength() const { return m_max_length; }
    void set_MaxLength(int length);
    // False: the selection stays visible when the box loses the focus.
    bool HideSelection() const { return m_hide_selection; }
    void set_HideSelection(bool on);

    Event<> Change;

    bool takes_focus() const override { return true; }
    void typed(int character) override;
    void key_pressed(KeyStroke stroke) override;
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    int length() const;
    // Replaces count characters at start, as the user's editing does (no MaxLength
    // check here), leaving the caret after the new text; raises Change.
    void replace(int start, int count, std::string_view text);
    void delete_back();
    void delete_forward();

    std::string m_text;
    int m_sel_start = 0;
    int m_sel_length = 0;
    bool m_locked = false;
    bool m_multi_line = false;
    int m_scroll_bars = 0;
    int m_max_length = 0;
    bool m_hide_selection = true;
};

}  // namespace platform::forms
