/*
 * Holds the cool bar's graphical buttons as one constant table and hands it out as a read-only
 * span. Entries are grouped by row and ordered by left edge within each row, so a caller can lay
 * them out in a single walk of the span. Each entry carries its control name, tooltip and picture
 * name alongside its position.
 */
#include "editor/main-window/ToolbarTable.h"

namespace editor {

namespace {

// Short aliases for the three rows, so each table entry stays on one line.
constexpr ButtonRow first = ButtonRow::first;
constexpr ButtonRow second = ButtonRow::second;
constexpr ButtonRow third = ButtonRow::third;

// Neighbouring buttons stand 480 twips apart, and a step of 600 leaves a small gap between groups,
// as between "New Document" at 960 and "Print" at 1560. Larger steps leave a button's place empty:
// "Insert Media" at 11520 and "Insert border" at 12480 are 960 apart, and "Quick Preview" at 2160
// and "Format Painter" at 3240 are 1080 apart. The name field does not follow the numeric order of
// the names.
constexpr ToolbarButton k_buttons[] = {
    { "Command8", first, 0, "Open Document", "document-open" },
    { "Command9", first, 480, "Save Document", "document-save" },
    { "Command20", first, 960, "New Document", "document-new" },
    { "Command21", first, 1560, "Print", "document-print" },
    { "Command37", first, 2040, "Select All", "edit-select-all" },
    { "Command1", first, 2640, "Bold", "format-text-bold" },
    { "Command2", first, 3120, "Italic", "format-text-italic" },
    { "Command3", first, 3600, "Underline", "format-text-underline" },
    { "Command43", first, 4080, "Overline", "format-text-overline" },
    { "Command42", first, 4560, "LineThrough", "format-text-strikethrough" },
    { "Command6", first, 5160, "Font", "preferences-desktop-font" },
    { "Command4", first, 5760, "Undo", "edit-undo" },
    { "Command5", first, 6240, "Redo", "edit-redo" },
    { "Command7", first, 6840, "Copy", "edit-copy" },
    { "Command11", first, 7320, "Cut", "edit-cut" },
    { "Command12", first, 7800, "Paste", "edit-paste" },
    { "Command13", first, 8280, "Delete", "edit-delete" },
    { "Command16", first, 8880, "Align Left", "format-justify-left" },
    { "Command17", first, 9360, "Align Center", "format-justify-center" },
    { "Command18", first, 9840, "Align Right", "format-justify-right" },
    { "Command10", first, 10440, "Search Text", "edit-find" },
    { "Command14", first, 11040, "Build Link", "insert-link" },
    { "Command22", first, 11520, "UnLink", "remove-link" },
    { "Command56", first, 12000, "Link Color", "format-link-color" },
    { "Command63", first, 12480, "Make Auto Link", "insert-auto-link" },

    { "Command65", second, 0, "Insert Table", "insert-table" },
    { "Command28", second, 480, "Delete Cell", "edit-table-delete-cell" },
    { "Command54", second, 1080, "Merge cells", "edit-table-cell-merge" },
    { "Command32", second, 1560, "Split Cells", "edit-table-cell-split" },
    { "Command33", second, 2160, "Insert Cell", "edit-table-insert-cell" },
    { "Command34", second, 2640, "Insert Colomn", "edit-table-insert-column-right" },
    { "Command35", second, 3120, "Insert Row", "edit-table-insert-row-below" },
    { "Command30", second, 3720, "Delete Rows", "edit-table-delete-row" },
    { "Command29", second, 4200, "Delete Colomn", "edit-table-delete-column" },
    { "Command39", second, 4800, "Margin left", "format-indent-less" },
    { "Command31", second, 5280, "Margin right", "format-indent-more" },
    { "Command36", second, 5880, "Number list", "format-list-ordered" },
    { "Command19", second, 6360, "Bullet list", "format-list-unordered" },
    { "Command38", second, 6960, "Make Absolutely", "format-position-absolute" },
    { "Command40", second, 7560, "Back Color", "format-fill-color" },
    { "Command41", second, 8040, "Text Color", "format-text-color" },
    { "Command15", second, 8640, "Insert Image", "insert-image" },
    { "Command46", second, 9240, "Text Spacing", "format-letter-spacing" },
    { "Command47", second, 9840, "Word Spacing", "format-word-spacing" },
    { "Command44", second, 10440, "Line Spacing 1-3", "format-line-spacing-double" },
    { "Command73", second, 11040, "Insert Text Layer", "insert-text-layer" },
    { "Command23", second, 11520, "Insert Media", "video-x-generic" },
    { "Command45", second, 12480, "Insert border", "format-border" },

    { "Command57", third, 0, "Scrolling Text", "insert-marquee" },
    { "Command68", third, 480, "Insert Ruler", "insert-horizontal-rule" },
    { "Command67", third, 1080, "HTML Text", "text-html" },
    { "Command69", third, 1560, "Lock item", "lock-item" },
    { "Command55", third, 2160, "Quick Preview", "document-preview" },
    { "Command59", third, 3240, "Format Painter", "draw-brush" },
    { "Command58", third, 3720, "Edit Full Code", "document-edit" },
    { "Command60", third, 4200, "Refresh Code", "view-refresh" },
    { "Command27", third, 4800, "Show/Hide tags", "view-html-tags" },
};

} // namespace

// The array has static storage, so the returned span and the string views in it stay valid for the
// whole run, and nothing is copied.
std::span<const ToolbarButton> toolbar_table()
{
    return k_buttons;
}

} // namespace editor
