#include "platform/dhtml/dialogs/EditorDialog.h"

#include "platform/forms/Services.h"

namespace platform::dhtml::dialogs {

void EditorDialog::open(editing::Editor& editor, forms::Form& owner)
{
    m_editor = &editor;
    show(owner);
    fill();
}

void EditorDialog::show_failure(const std::string& description)
{
    forms::message_box(description, forms::Buttons::ok, forms::Icon::exclamation, Caption());
}

}  // namespace platform::dhtml::dialogs
