#pragma once

#include "platform/dhtml/editing/CommandTable.h"
#include "platform/dhtml/editing/Editor.h"

#include <string>
#include <string_view>

// The actions, states and values the command table names, by family.
namespace platform::dhtml::editing::actions {

// Throws the failure of a command that cannot apply.
[[noreturn]] void refuse(std::string description);

// Character formatting (InlineCommands.cpp).
void bold(CommandContext& context);
void italic(CommandContext& context);
void underline(CommandContext& context);
std::string font_name(CommandContext& context);
std::string font_size(CommandContext& context);
std::string fore_color(CommandContext& context);
void set_font_name(CommandContext& context);
void set_font_size(CommandContext& context);
void set_fore_color(CommandContext& context);
// The link the selection stands in ("" outside links); a link to url over the
// selection (at a caret, a new link that shows the address).
std::string link_url(CommandContext& context);
void create_link(CommandContext& context, std::string_view url);
void unlink(CommandContext& context);

// Paragraphs (BlockCommands.cpp).
void justify_left(CommandContext& context);
void justify_center(CommandContext& context);
void justify_right(CommandContext& context);
void indent(CommandContext& context);
void outdent(CommandContext& context);
void order_list(CommandContext& context);
void unorder_list(CommandContext& context);

// Tables (TableCommands.cpp).
void insert_cell(CommandContext& context);
void insert_column(CommandContext& context);
void insert_row(CommandContext& context);
void delete_cells(CommandContext& context);
void delete_columns(CommandContext& context);
void delete_rows(CommandContext& context);
void merge_cells(CommandContext& context);
void split_cell(CommandContext& context);

// Positioned elements (PositionCommands.cpp).
void make_absolute(CommandContext& context);
void lock_element(CommandContext& context);
void send_backward(CommandContext& context);
void bring_forward(CommandContext& context);
void send_below_text(CommandContext& context);
void bring_above_text(CommandContext& context);
void send_to_back(CommandContext& context);
void bring_to_front(CommandContext& context);
// The element moved or sized by the mouse: the left and top of its style, its
// size in its style where that places or sizes it, else in its width and
// height; a locked element refuses.
void reshape(CommandContext& context, Element& element, const ElementBox& box);

// Content as a whole (ContentCommands.cpp).
void copy(CommandContext& context);
void cut(CommandContext& context);
void paste(CommandContext& context);
void delete_selection(CommandContext& context);
void select_all(CommandContext& context);
// The selection dragged to a place: moved there (a copy put there, with copy)
// and selected there. Moved onto itself, it refuses.
void move_selection(CommandContext& context, const Position& place, bool copy);
// An image over the selection, or the selected image changed.
void insert_image(CommandContext& context, std::string_view source, std::string_view alternative);
// The selected element's id and inline style.
void set_properties(CommandContext& context, std::string_view id, std::string_view style);

// The control's windows, undo and redo (CommandTable.cpp).
void find_text(CommandContext& context);
void font(CommandContext& context);
void hyperlink(CommandContext& context);
void image(CommandContext& context);
void properties(CommandContext& context);
void undo(CommandContext& context);
void redo(CommandContext& context);

}  // namespace platform::dhtml::editing::actions
