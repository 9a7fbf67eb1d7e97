#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// The list of drives ("c:", "d:", ...).
class DriveListBox : public Control {
public:
    using Control::Control;

    // "c:" (lower case letter and colon).
    const std::string& Drive() const { return m_drive; }
    // Takes the letter of a text such as "C:", "c:\x" or "d: [data]"; raises
    // Change when the drive differs. Error 68 "Device unavailable" for a drive
    // that does not exist.
    void set_Drive(std::string_view drive);
    int ListCount() const;
    std::string List(int index) const;
    int ListIndex() const;

    Event<> Change;

    bool takes_focus() const override { return true; }
    bool choose(std::string_view item) override;
    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;

protected:
    void reset() override;

private:
    std::string m_drive;
};

}  // namespace platform::forms
