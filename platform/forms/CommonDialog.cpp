#include "platform/forms/CommonDialog.h"

#include "platform/error/Error.h"
#include "platform/forms/Application.h"

namespace platform::forms {

void CommonDialog::reset()
{
    Control::reset();
    set_Visible(false);
    m_title.clear();
    m_filter.clear();
    m_filter_index = 1;
    m_file_name.clear();
    m_cancel_error = false;
    m_flags = 0;
}

void CommonDialog::show_open()
{
    show(false);
}

void CommonDialog::show_save()
{
    show(true);
}

void CommonDialog::show(bool save)
{
    FileDialogRequest request;
    request.kind = save ? FileDialogKind::save : FileDialogKind::open;
    request.title = m_title.empty() ? (save ? "Save As" : "Open") : m_title;
    request.filter = m_filter;
    request.filter_index = m_filter_index;
    request.file_name = m_file_name;
    request.flags = m_flags;
    auto chosen = Application::current().backend().file_dialog(request);
    if (!chosen) {
        if (m_cancel_error)
            throw Error(error_number::cancel, name());
        return;
    }
    m_file_name = *chosen;
}

Value CommonDialog::get(std::string_view property) const
{
    if (is_member(property, "DialogTitle"))
        return m_title;
    if (is_member(property, "Filter"))
        return m_filter;
    if (is_member(property, "FilterIndex"))
        return m_filter_index;
    if (is_member(property, "FileName"))
        return m_file_name;
    if (is_member(property, "CancelError"))
        return m_cancel_error;
    if (is_member(property, "Flags"))
        return static_cast<double>(m_flags);
    return Control::get(property);
}

void CommonDialog::set(std::string_view property, const Value& value)
{
    if (is_member(property, "DialogTitle"))
        set_DialogTitle(value.to_string());
    else if (is_member(property, "Filter"))
        set_Filter(value.to_string());
    else if (is_member(property, "FilterIndex"))
        set_FilterIndex(value.to_int());
    else if (is_member(property, "FileName"))
        set_FileName(value.to_string());
    else if (is_member(property, "CancelError"))
        set_CancelError(value.to_bool());
    else if (is_member(property, "Flags"))
        set_Flags(static_cast<long>(value.to_number()));
    else
        Control::set(property, value);
}

Value CommonDialog::call(std::string_view method, const std::vector<Value>& args)
{
    if (is_member(method, "ShowOpen") && args.empty()) {
        show_open();
        return {};
    }
    if (is_member(method, "ShowSave") && args.empty()) {
        show_save();
        return {};
    }
    return Control::call(method, args);
}

}  // namespace platform::forms
