/*
 * Implements open and save file dialogs driven by the control's properties. show builds a
 * FileDialogRequest from them, passes it to the current Application's backend, and writes the
 * chosen path back into FileName. Apart from FileName, nothing the user did in the dialog is
 * stored. ShowOpen and ShowSave are reachable by name through call.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/error/Error.h"
#include "platform/forms/Application.h"
#include "platform/forms/Members.h"

namespace platform::forms {

void CommonDialog::reset()
{
    Control::reset();
    // The dialog control is hidden by default, since it exists only to open the file dialog.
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
    // An empty DialogTitle gets the default "Open" or "Save As", matching the kind of dialog.
    request.title = m_title.empty() ? (save ? "Save As" : "Open") : m_title;
    request.filter = m_filter;
    request.filter_index = m_filter_index;
    request.file_name = m_file_name;
    request.flags = m_flags;
    auto chosen = Application::current().backend().file_dialog(request);
    // nullopt is how the backend reports a cancel.
    if (!chosen) {
        // With CancelError set, the cancel becomes an error; in either case FileName keeps its
        // previous value.
        if (m_cancel_error)
            throw Error(error_number::cancel, name());
        return;
    }
    m_file_name = *chosen;
}

namespace {

constexpr Property<CommonDialog> k_properties[] = {
    { "DialogTitle", read<&CommonDialog::DialogTitle>, write<&CommonDialog::set_DialogTitle> },
    { "Filter", read<&CommonDialog::Filter>, write<&CommonDialog::set_Filter> },
    { "FilterIndex", read<&CommonDialog::FilterIndex>, write<&CommonDialog::set_FilterIndex> },
    { "FileName", read<&CommonDialog::FileName>, write<&CommonDialog::set_FileName> },
    { "CancelError", read<&CommonDialog::CancelError>, write<&CommonDialog::set_CancelError> },
    { "Flags", read<&CommonDialog::Flags>, write<&CommonDialog::set_Flags> },
};

// Both methods take zero arguments.
constexpr Method<CommonDialog> k_methods[] = {
    { "ShowOpen", 0, invoke<&CommonDialog::show_open> },
    { "ShowSave", 0, invoke<&CommonDialog::show_save> },
};

}  // namespace

Value CommonDialog::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void CommonDialog::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

Value CommonDialog::call(std::string_view method, const std::vector<Value>& args)
{
    if (auto result = call_method(k_methods, *this, method, args))
        return *result;
    return Control::call(method, args);
}

}  // namespace platform::forms
