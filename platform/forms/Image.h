#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// A picture without a window of its own (the splitter bar, banners).
class Image : public Control {
public:
    using Control::Control;

    const std::string& Picture() const { return m_picture; }
    void set_Picture(std::string_view picture);
    bool Stretch() const { return m_stretch; }
    void set_Stretch(bool on);

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::string m_picture;
    bool m_stretch = false;
};

}  // namespace platform::forms
