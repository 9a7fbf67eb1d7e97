#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// A push button; in the graphical style it shows a picture.
class CommandButton : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return m_caption; }
    void set_Caption(std::string_view caption);
    // 0 standard, 1 graphical.
    int Style() const { return m_style; }
    void set_Style(int style);
    // The picture's resource or file name.
    const std::string& Picture() const { return m_picture; }
    void set_Picture(std::string_view picture);
    // The window's default button takes Enter, its cancel button Escape, from
    // whichever control has the focus (a button with the focus takes Enter itself).
    bool Default() const { return m_default; }
    void set_Default(bool on) { m_default = on; }
    bool Cancel() const { return m_cancel; }
    void set_Cancel(bool on) { m_cancel = on; }

    bool takes_focus() const override { return true; }
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::string m_caption;
    int m_style = 0;
    std::string m_picture;
    bool m_default = false;
    bool m_cancel = false;
};

}  // namespace platform::forms
