/*
 * Helpers for font-sample dialogs: copy_font_list fills a combo box from the main window's Combo3
 * list, design_font_sample sets a sample label's design caption and font, and show_font_sample
 * shows the sample in the font named by a list.
 */
#include "editor/dialogs/FontSample.h"

#include "editor/main-window/Form1.h"
#include "platform/forms/ErrorMode.h"

namespace editor {

void copy_font_list(ComboBox& list)
{
    const ComboBox& fonts = form<Form1>().Combo3;
    // Stays 0 if the lambda does not set it, and then nothing is copied.
    int count = 0;
    skip([&] { count = fonts.ListCount(); });
    for (int index = 0; index < count; ++index)
        skip([&] { list.add_item(fonts.List(index)); });
}

void design_font_sample(Label& sample)
{
    sample.set_Caption("=== Brenix ===");
    sample.set_Alignment(TextAlign::center);
    TextFont font;
    font.Name = "Times New Roman";
    font.Size = 12;
    sample.set_Font(font);
}

void show_font_sample(Label& sample, const ComboBox& list)
{
    // Starts from the label's own font so that its size and other settings are kept and only the
    // name changes.
    TextFont font = sample.Font();
    font.Name = list.Text();
    sample.set_Font(font);
}

} // namespace editor
