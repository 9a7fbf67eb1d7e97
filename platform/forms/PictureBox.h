#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// A picture that is also a container of other controls (the toolbar rows).
class PictureBox : public Control {
public:
    using Control::Control;

    const std::string& Picture() const { return m_picture; }
    void set_Picture(std::string_view picture);
    // 0 none, 1 a single line (the default).
    int BorderStyle() const { return m_border_style; }
    void set_BorderStyle(int style);

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::string m_picture;
    int m_border_style = 1;
};

}  // namespace platform::forms
