#include "editor/main-window/ToolbarTable.h"

namespace editor {

namespace {

constexpr ButtonRow first = ButtonRow::first;
constexpr ButtonRow second = ButtonRow::second;
constexpr ButtonRow third = ButtonRow::third;

constexpr ToolbarButton k_buttons[] = {
    { "Command8", first, 0, "Open Document", "Opn" },
    { "Command9", first, 480, "Save Document", "Sav" },
    { "Command20", first, 960, "New Document", "New" },
    { "Command21", first, 1560, "Print", "Prt" },
    { "Command37", first, 2040, "Select All", "All" },
    { "Command1", first, 2640, "Bold", "B" },
    { "Command2", first, 3120, "Italic", "I" },
    { "Command3", first, 3600, "Underline", "U" },
    { "Command43", first, 4080, "Overline", "Ovr" },
    { "Command42", first, 4560, "LineThrough", "S" },
    { "Command6", first, 5160, "Font", "Fnt" },
    { "Command4", first, 5760, "Undo", "Und" },
    { "Command5", first, 6240, "Redo", "Red" },
    { "Command7", first, 6840, "Copy", "Cpy" },
    { "Command11", first, 7320, "Cut", "Cut" },
    { "Command12", first, 7800, "Paste", "Pst" },
    { "Command13", first, 8280, "Delete", "Del" },
    { "Command16", first, 8880, "Align Left", "L" },
    { "Command17", first, 9360, "Align Center", "C" },
    { "Command18", first, 9840, "Align Right", "R" },
    { "Command10", first, 10440, "Search Text", "Fnd" },
    { "Command14", first, 11040, "Build Link", "Lnk" },
    { "Command22", first, 11520, "UnLink", "Unl" },
    { "Command56", first, 12000, "Link Color", "LkC" },
    { "Command63", first, 12480, "Make Auto Link", "AuL" },

    { "Command65", second, 0, "Insert Table", "Tbl" },
    { "Command28", second, 480, "Delete Cell", "-Ce" },
    { "Command54", second, 1080, "Merge cells", "Mrg" },
    { "Command32", second, 1560, "Split Cells", "Spl" },
    { "Command33", second, 2160, "Insert Cell", "+Ce" },
    { "Command34", second, 2640, "Insert Colomn", "+Co" },
    { "Command35", second, 3120, "Insert Row", "+Rw" },
    { "Command30", second, 3720, "Delete Rows", "-Rw" },
    { "Command29", second, 4200, "Delete Colomn", "-Co" },
    { "Command39", second, 4800, "Margin left", "<<" },
    { "Command31", second, 5280, "Margin right", ">>" },
    { "Command36", second, 5880, "Number list", "1." },
    { "Command19", second, 6360, "Bullet list", "*" },
    { "Command38", second, 6960, "Make Absolutely", "Abs" },
    { "Command40", second, 7560, "Back Color", "BgC" },
    { "Command41", second, 8040, "Text Color", "TxC" },
    { "Command15", second, 8640, "Insert Image", "Img" },
    { "Command46", second, 9240, "Text Spacing", "Ltr" },
    { "Command47", second, 9840, "Word Spacing", "Wrd" },
    { "Command44", second, 10440, "Line Spacing 1-3", "Ln" },
    { "Command73", second, 11040, "Insert Text Layer", "Lyr" },
    { "Command23", second, 11520, "Insert Media", "Med" },
    { "Command45", second, 12480, "Insert border", "Brd" },

    { "Command57", third, 0, "Scrolling Text", "Scr" },
    { "Command68", third, 480, "Insert Ruler", "Rul" },
    { "Command67", third, 1080, "HTML Text", "HTM" },
    { "Command69", third, 1560, "Lock item", "Lck" },
    { "Command55", third, 2160, "Quick Preview", "Prv" },
    { "Command59", third, 3240, "Format Painter", "Pnt" },
    { "Command58", third, 3720, "Edit Full Code", "Src" },
    { "Command60", third, 4200, "Refresh Code", "Ref" },
    { "Command27", third, 4800, "Show/Hide tags", "Tag" },
};

} // namespace

std::span<const ToolbarButton> toolbar_table()
{
    return k_buttons;
}

} // namespace editor
