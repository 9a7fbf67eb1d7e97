#pragma once

#include "platform/forms/Form.h"

#include <string_view>

namespace platform::forms {

// The look of a fixed-size dialog: the caption and the outer size in twips, where
// it opens (centred on the screen unless told otherwise) and whether its title
// bar has a control box (none unless told).
struct FixedDialog {
    std::string_view caption;
    int width = 0;
    int height = 0;
    StartPosition start = StartPosition::center_screen;
    bool control_box = false;
};

// Gives a window that look, among its design values: a fixed dialog border, no
// minimise or maximise button, not in the task bar.
void design_fixed_dialog(Form& window, const FixedDialog& dialog);

}  // namespace platform::forms
