#include "editor/main-window/ToolbarTable.h"

namespace editor {

namespace {

constexpr ButtonRow first = ButtonRow::first;
constexpr ButtonRow second = ButtonRow::second;
constexpr ButtonRow third = ButtonRow::third;

constexpr ToolbarButton k_buttons[] = {
    { "Command8", first, 0, "Open Document" },
    { "Command9", first, 480, "Save Document" },
    { "Command20", first, 960, "New Document" },
    { "Command21", first, 1560, "Print" },
    { "Command37", first, 2040, "Select All" },
    { "Command1", first, 2640, "Bold" },
    { "Command2", first, 3120, "Italic" },
    { "Command3", first, 3600, "Underline" },
    { "Command43", first, 4080, "Overline" },
    { "Command42", first, 4560, "LineThrough" },
    { "Command6", first, 5160, "Font" },
    { "Command4", first, 5760, "Undo" },
    { "Command5", first, 6240, "Redo" },
    { "Command7", first, 6840, "Copy" },
    { "Command11", first, 7320, "Cut" },
    { "Command12", first, 7800, "Paste" },
    { "Command13", first, 8280, "Delete" },
    { "Command16", first, 8880, "Align Left" },
    { "Command17", first, 9360, "Align Center" },
    { "Command18", first, 9840, "Align Right" },
    { "Command10", first, 10440, "Search Text" },
    { "Command14", first, 11040, "Build Link" },
    { "Command22", first, 11520, "UnLink" },
    { "Command56", first, 12000, "Link Color" },
    { "Command63", first, 12480, "Make Auto Link" },

    { "Command65", second, 0, "Insert Table" },
    { "Command28", second, 480, "Delete Cell" },
    { "Command54", second, 1080, "Merge cells" },
    { "Command32", second, 1560, "Split Cells" },
    { "Command33", second, 2160, "Insert Cell" },
    { "Command34", second, 2640, "Insert Colomn" },
    { "Command35", second, 3120, "Insert Row" },
    { "Command30", second, 3720, "Delete Rows" },
    { "Command29", second, 4200, "Delete Colomn" },
    { "Command39", second, 4800, "Margin left" },
    { "Command31", second, 5280, "Margin right" },
    { "Command36", second, 5880, "Number list" },
    { "Command19", second, 6360, "Bullet list" },
    { "Command38", second, 6960, "Make Absolutely" },
    { "Command40", second, 7560, "Back Color" },
    { "Command41", second, 8040, "Text Color" },
    { "Command15", second, 8640, "Insert Image" },
    { "Command46", second, 9240, "Text Spacing" },
    { "Command47", second, 9840, "Word Spacing" },
    { "Command44", second, 10440, "Line Spacing 1-3" },
    { "Command73", second, 11040, "Insert Text Layer" },
    { "Command23", second, 11520, "Insert Media" },
    { "Command45", second, 12480, "Insert border" },

    { "Command57", third, 0, "Scrolling Text" },
    { "Command68", third, 480, "Insert Ruler" },
    { "Command67", third, 1080, "HTML Text" },
    { "Command69", third, 1560, "Lock item" },
    { "Command55", third, 2160, "Quick Preview" },
    { "Command59", third, 3240, "Format Painter" },
    { "Command58", third, 3720, "Edit Full Code" },
    { "Command60", third, 4200, "Refresh Code" },
    { "Command27", third, 4800, "Show/Hide tags" },
};

} // namespace

std::span<const ToolbarButton> toolbar_table()
{
    return k_buttons;
}

} // namespace editor
