/*
 * Copies a FixedDialog description onto a window through its setters, and adds a fixed dialog
 * border with no minimise button, no maximise button and no task bar entry.
 */
#include "platform/forms/FixedDialog.h"

namespace platform::forms {

void design_fixed_dialog(Form& window, const FixedDialog& dialog)
{
    window.set_Caption(dialog.caption);
    window.set_BorderStyle(Border::fixed_dialog);
    window.set_ControlBox(dialog.control_box);
    window.set_MinButton(false);
    window.set_MaxButton(false);
    window.set_ShowInTaskbar(false);
    window.set_StartUpPosition(dialog.start);
    window.set_Width(dialog.width);
    window.set_Height(dialog.height);
}

}  // namespace platform::forms
