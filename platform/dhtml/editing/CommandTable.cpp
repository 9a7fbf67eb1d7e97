#include "platform/dhtml/editing/CommandTable.h"

#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/EditingDialogs.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/error/Error.h"

#include <algorithm>

namespace platform::dhtml::editing {

namespace actions {

void refuse(std::string description)
{
    throw Error(error_number::invalid_call, "DHTMLEdit", std::move(description));
}

namespace {

EditingDialogs& dialogs_of(CommandContext& context)
{
    EditingDialogs* dialogs = context.editor.dialogs();
    if (!dialogs)
        refuse("The design view has no dialogs here.");
    return *dialogs;
}

}  // namespace

void find_text(CommandContext& context) { dialogs_of(context).find_text(context.editor); }
void font(CommandContext& context) { dialogs_of(context).font(context.editor); }
void hyperlink(CommandContext& context) { dialogs_of(context).hyperlink(context.editor); }
void image(CommandContext& context) { dialogs_of(context).image(context.editor); }
void properties(CommandContext& context) { dialogs_of(context).properties(context.editor); }
void undo(CommandContext& context) { context.editor.undo(); }
void redo(CommandContext& context) { context.editor.redo(); }

}  // namespace actions

namespace {

namespace dc = design_command;
namespace a = actions;
using enum CommandEffect;

constexpr CommandDefinition k_commands[] = {
    { dc::BOLD, "BOLD", edit, a::bold, a::is_bold, nullptr },
    { dc::COPY, "COPY", other, a::copy, nullptr, nullptr },
    { dc::CUT, "CUT", edit, a::cut, nullptr, nullptr },
    { dc::DELETE, "DELETE", edit, a::delete_selection, nullptr, nullptr },
    { dc::DELETECELLS, "DELETECELLS", edit, a::delete_cells, nullptr, nullptr },
    { dc::DELETECOLS, "DELETECOLS", edit, a::delete_columns, nullptr, nullptr },
    { dc::DELETEROWS, "DELETEROWS", edit, a::delete_rows, nullptr, nullptr },
    { dc::FINDTEXT, "FINDTEXT", other, a::find_text, nullptr, nullptr },
    { dc::FONT, "FONT", other, a::font, nullptr, nullptr },
    { dc::GETFONTNAME, "GETFONTNAME", read, nullptr, nullptr, a::font_name },
    { dc::GETFONTSIZE, "GETFONTSIZE", read, nullptr, nullptr, a::font_size },
    { dc::GETFORECOLOR, "GETFORECOLOR", read, nullptr, nullptr, a::fore_color },
    { dc::HYPERLINK, "HYPERLINK", other, a::hyperlink, a::is_link, nullptr },
    { dc::IMAGE, "IMAGE", other, a::image, nullptr, nullptr },
    { dc::INDENT, "INDENT", edit, a::indent, nullptr, nullptr },
    { dc::INSERTCELL, "INSERTCELL", edit, a::insert_cell, nullptr, nullptr },
    { dc::INSERTCOL, "INSERTCOL", edit, a::insert_column, nullptr, nullptr },
    { dc::INSERTROW, "INSERTROW", edit, a::insert_row, nullptr, nullptr },
    { dc::ITALIC, "ITALIC", edit, a::italic, a::is_italic, nullptr },
    { dc::JUSTIFYCENTER, "JUSTIFYCENTER", edit, a::justify_center, a::is_justified_center, nullptr },
    { dc::JUSTIFYLEFT, "JUSTIFYLEFT", edit, a::justify_left, nullptr, nullptr },
    { dc::JUSTIFYRIGHT, "JUSTIFYRIGHT", edit, a::justify_right, a::is_justified_right, nullptr },
    { dc::LOCK_ELEMENT, "LOCK_ELEMENT", edit, a::lock_element, a::is_locked, nullptr },
    { dc::MAKE_ABSOLUTE, "MAKE_ABSOLUTE", edit, a::make_absolute, a::is_absolute, nullptr },
    { dc::MERGECELLS, "MERGECELLS", edit, a::merge_cells, nullptr, nullptr },
    { dc::ORDERLIST, "ORDERLIST", edit, a::order_list, a::is_ordered_list, nullptr },
    { dc::OUTDENT, "OUTDENT", edit, a::outdent, nullptr, nullptr },
    { dc::PASTE, "PASTE", edit, a::paste, nullptr, nullptr },
    { dc::REDO, "REDO", other, a::redo, nullptr, nullptr },
    { dc::SELECTALL, "SELECTALL", select, a::select_all, nullptr, nullptr },
    { dc::SEND_BACKWARD, "SEND_BACKWARD", edit, a::send_backward, nullptr, nullptr },
    { dc::BRING_FORWARD, "BRING_FORWARD", edit, a::bring_forward, nullptr, nullptr },
    { dc::SEND_BELOW_TEXT, "SEND_BELOW_TEXT", edit, a::send_below_text, nullptr, nullptr },
    { dc::BRING_ABOVE_TEXT, "BRING_ABOVE_TEXT", edit, a::bring_above_text, nullptr, nullptr },
    { dc::SEND_TO_BACK, "SEND_TO_BACK", edit, a::send_to_back, nullptr, nullptr },
    { dc::BRING_TO_FRONT, "BRING_TO_FRONT", edit, a::bring_to_front, nullptr, nullptr },
    { dc::SETFONTNAME, "SETFONTNAME", edit, a::set_font_name, nullptr, nullptr },
    { dc::SETFONTSIZE, "SETFONTSIZE", edit, a::set_font_size, nullptr, nullptr },
    { dc::SETFORECOLOR, "SETFORECOLOR", edit, a::set_fore_color, nullptr, nullptr },
    { dc::SPLITCELL, "SPLITCELL", edit, a::split_cell, nullptr, nullptr },
    { dc::UNDERLINE, "UNDERLINE", edit, a::underline, a::is_underlined, nullptr },
    { dc::UNDO, "UNDO", other, a::undo, nullptr, nullptr },
    { dc::UNLINK, "UNLINK", edit, a::unlink, nullptr, nullptr },
    { dc::UNORDERLIST, "UNORDERLIST", edit, a::unorder_list, a::is_unordered_list, nullptr },
    { dc::PROPERTIES, "PROPERTIES", other, a::properties, nullptr, nullptr },
};

}  // namespace

std::span<const CommandDefinition> command_table()
{
    return k_commands;
}

const CommandDefinition* find_command(int number)
{
    auto found = std::find_if(std::begin(k_commands), std::end(k_commands),
        [&](const CommandDefinition& command) { return command.number == number; });
    return found == std::end(k_commands) ? nullptr : found;
}

}  // namespace platform::dhtml::editing
