#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

enum class TextAlign { left = 0, right = 1, center = 2 };

// A text the user cannot change.
class Label : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return m_caption; }
    void set_Caption(std::string_view caption);
    TextAlign Alignment() const { return m_alignment; }
    void set_Alignment(TextAlign alignment);
    // Sized to its text by the backend that measures it.
    bool AutoSize() const { return m_auto_size; }
    void set_AutoSize(bool on);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_back_style; }
    void set_BackStyle(int style);
    // 0 none, 1 a single line.
    int BorderStyle() const { return m_border_style; }
    void set_BorderStyle(int style);

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::string m_caption;
    TextAlign m_alignment = TextAlign::left;
    bool m_auto_size = false;
    int m_back_style = 1;
    int m_border_style = 0;
};

}  // namespace platform::forms
