#pragma once

#include "platform/forms/Control.h"

namespace platform::forms {

// The open and save dialogs. On a cancel, with CancelError set, show_open and
// show_save throw platform::Error 32755 "Cancel was selected."; without it they
// return and FileName stays as it was.
class CommonDialog : public Control {
public:
    using Control::Control;

    const std::string& DialogTitle() const { return m_title; }
    void set_DialogTitle(std::string_view title) { m_title = title; }
    // "label|patterns|label|patterns...", patterns separated by ';'.
    const std::string& Filter() const { return m_filter; }
    void set_Filter(std::string_view filter) { m_filter = filter; }
    int FilterIndex() const { return m_filter_index; }
    void set_FilterIndex(int index) { m_filter_index = index; }
    const std::string& FileName() const { return m_file_name; }
    void set_FileName(std::string_view name) { m_file_name = name; }
    bool CancelError() const { return m_cancel_error; }
    void set_CancelError(bool on) { m_cancel_error = on; }
    long Flags() const { return m_flags; }
    void set_Flags(long flags) { m_flags = flags; }

    void show_open();
    void show_save();

    Value get(std::string_view property) const override;
    void set(std::string_view property, const Value& value) override;
    Value call(std::string_view method, const std::vector<Value>& args) override;

protected:
    void reset() override;

private:
    void show(bool save);

    std::string m_title;
    std::string m_filter;
    int m_filter_index = 1;
    std::string m_file_name;
    bool m_cancel_error = false;
    long m_flags = 0;
};

}  // namespace platform::forms
