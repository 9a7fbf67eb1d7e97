/*
 * Implements the shared parts of the editor dialogs. Loading runs fill, open records the editor
 * and shows the form modal, and failures go to a message box titled with the caption.
 */
#include "platform/dhtml/dialogs/EditorDialog.h"

#include "platform/forms/FixedDialog.h"
#include "platform/forms/Services.h"

namespace platform::dhtml::dialogs {

EditorDialog::EditorDialog(std::string name) : Form(std::move(name))
{
    Load = [this] { fill(); };
}

void EditorDialog::open(editing::Editor& editor, forms::Form& owner)
{
    // The editor is set before show_modal, because loading calls fill, which reads it.
    m_editor = &editor;
    show_modal(owner);
}

void EditorDialog::design_window(std::string_view caption, int width, int height)
{
    forms::design_fixed_dialog(*this, { caption, width, height, forms::StartPosition::center_owner, true });
}

void EditorDialog::design_buttons(
    forms::CommandButton& confirm, std::string_view caption, forms::CommandButton& cancel, int left)
{
    confirm.set_Default(true);
    confirm.set_Caption(caption);
    // Both buttons are 1215 by 375 twips at the same left edge, the confirm button at top 120 and
    // Cancel below it at 600.
    confirm.move(left, 120, 1215, 375);
    cancel.set_Cancel(true);
    cancel.set_Caption("Cancel");
    cancel.move(left, 600, 1215, 375);
}

void EditorDialog::show_failure(const std::string& description)
{
    forms::message_box(description, forms::Buttons::ok, forms::Icon::exclamation, Caption());
}

}  // namespace platform::dhtml::dialogs
