#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"

namespace editor {

// The font list of the text dialogs: the main window's font-name list copied in
// order; an entry that cannot be read or added is left out.
void copy_font_list(platform::forms::ComboBox& list);

// The sample label "=== Brenix ===", centred, in Times New Roman 12.
void design_font_sample(platform::forms::Label& sample);

// The sample label takes the font name chosen in the list.
void show_font_sample(platform::forms::Label& sample, const platform::forms::ComboBox& list);

} // namespace editor
