#include "platform/dhtml/dialogs/EditorDialog.h"

#include "platform/forms/Services.h"

namespace platform::dhtml::dialogs {

EditorDialog::EditorDialog(std::string name) : Form(std::move(name))
{
    Load = [this] { fill(); };
}

void EditorDialog::open(editing::Editor& editor, forms::Form& owner)
{
    m_editor = &editor;
    show_modal(owner);
}

void EditorDialog::show_failure(const std::string& description)
{
    forms::message_box(description, forms::Buttons::ok, forms::Icon::exclamation, Caption());
}

}  // namespace platform::dhtml::dialogs
