#pragma once

#include <span>
#include <string_view>

namespace editor {

// The three button rows of the cool bar.
enum class ButtonRow { first, second, third };

// One graphical toolbar button: its row, its left edge in twips from the band's
// left edge, its tooltip and its picture: an action icon of the icon theme by
// its standard name, or a picture of the editor's own drawn in the same style
// where no standard name fits.
struct ToolbarButton {
    std::string_view name;
    ButtonRow row;
    int left;
    std::string_view tooltip;
    std::string_view picture;
};

// The 57 buttons, row by row, each row from left to right.
std::span<const ToolbarButton> toolbar_table();

} // namespace editor
