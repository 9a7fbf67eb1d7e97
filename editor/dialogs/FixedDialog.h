#pragma once

#include "platform/forms/Form.h"

#include <string_view>

namespace editor {

// The look of the editor's fixed-size dialogs: fixed dialog border, no control
// box, no minimise or maximise button, not in the task bar, centred on the screen,
// with the caption and the outer size in twips.
inline void design_fixed_dialog(platform::forms::Form& window, std::string_view caption, int width, int height)
{
    window.set_Caption(caption);
    window.set_BorderStyle(platform::forms::Border::fixed_dialog);
    window.set_ControlBox(false);
    window.set_MinButton(false);
    window.set_MaxButton(false);
    window.set_ShowInTaskbar(false);
    window.set_StartUpPosition(platform::forms::StartPosition::center_screen);
    window.set_Width(width);
    window.set_Height(height);
}

} // namespace editor
