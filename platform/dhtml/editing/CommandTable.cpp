/*
 * Maps each published command number to its name, to how the editor runs it, and to the action or
 * value function that does the work. Also holds the actions for the control's dialogs and for undo
 * and redo. Editor::exec_command looks a number up with find_command and runs the entry by its
 * effect: read entries through value, all others through action. Failures leave through refuse as
 * an Error the caller sees.
 */
#include "platform/dhtml/editing/CommandTable.h"

#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/DesignCommand.h"
#include "platform/dhtml/editing/EditingDialogs.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/error/Error.h"

#include <algorithm>

namespace platform::dhtml::editing {

namespace actions {

// Every refusal carries the invalid-call error number and the DHTMLEdit source, with the
// description as its text. If a refusal comes after the page changed, the editor's transaction
// restores the page before passing the error on.
void refuse(std::string description)
{
    throw Error(error_number::invalid_call, "DHTMLEdit", std::move(description));
}

namespace {

// The editor may have no dialogs. In that case each dialog command refuses rather than silently
// doing nothing.
EditingDialogs& dialogs_of(CommandContext& context)
{
    EditingDialogs* dialogs = context.editor.dialogs();
    if (!dialogs)
        refuse("The design view has no dialogs here.");
    return *dialogs;
}

}  // namespace

// Dialog commands open their window and return at once. What the user chooses later reaches the
// page through the editor's own calls, not through this command.
void find_text(CommandContext& context) { dialogs_of(context).find_text(context.editor); }
void font(CommandContext& context) { dialogs_of(context).font(context.editor); }
void hyperlink(CommandContext& context) { dialogs_of(context).hyperlink(context.editor); }
void image(CommandContext& context) { dialogs_of(context).image(context.editor); }
void properties(CommandContext& context) { dialogs_of(context).properties(context.editor); }
// Undo and redo run with the other effect, outside change, so they make no undo step of their own.
// Editor::undo and Editor::redo refuse when the history has nothing to go to.
void undo(CommandContext& context) { context.editor.undo(); }
void redo(CommandContext& context) { context.editor.redo(); }

}  // namespace actions

namespace {

namespace dc = design_command;
namespace a = actions;
using enum CommandEffect;

// Each entry sets exactly one of action and value: read entries a value, which exec_command calls
// without a check, the rest an action. The effect decides the wrapping: edit runs inside one
// undoable change, select sets the selection afterwards, and other runs bare. A number with no
// entry here, such as 5001, makes exec_command throw.
constexpr CommandDefinition k_commands[] = {
    { dc::BOLD, "BOLD", edit, a::bold, nullptr },
    { dc::COPY, "COPY", other, a::copy, nullptr },
    { dc::CUT, "CUT", edit, a::cut, nullptr },
    { dc::DELETE, "DELETE", edit, a::delete_selection, nullptr },
    { dc::DELETECELLS, "DELETECELLS", edit, a::delete_cells, nullptr },
    { dc::DELETECOLS, "DELETECOLS", edit, a::delete_columns, nullptr },
    { dc::DELETEROWS, "DELETEROWS", edit, a::delete_rows, nullptr },
    { dc::FINDTEXT, "FINDTEXT", other, a::find_text, nullptr },
    { dc::FONT, "FONT", other, a::font, nullptr },
    { dc::GETFONTNAME, "GETFONTNAME", read, nullptr, a::font_name },
    { dc::GETFONTSIZE, "GETFONTSIZE", read, nullptr, a::font_size },
    { dc::GETFORECOLOR, "GETFORECOLOR", read, nullptr, a::fore_color },
    { dc::HYPERLINK, "HYPERLINK", other, a::hyperlink, nullptr },
    { dc::IMAGE, "IMAGE", other, a::image, nullptr },
    { dc::INDENT, "INDENT", edit, a::indent, nullptr },
    { dc::INSERTCELL, "INSERTCELL", edit, a::insert_cell, nullptr },
    { dc::INSERTCOL, "INSERTCOL", edit, a::insert_column, nullptr },
    { dc::INSERTROW, "INSERTROW", edit, a::insert_row, nullptr },
    { dc::ITALIC, "ITALIC", edit, a::italic, nullptr },
    { dc::JUSTIFYCENTER, "JUSTIFYCENTER", edit, a::justify_center, nullptr },
    { dc::JUSTIFYLEFT, "JUSTIFYLEFT", edit, a::justify_left, nullptr },
    { dc::JUSTIFYRIGHT, "JUSTIFYRIGHT", edit, a::justify_right, nullptr },
    { dc::LOCK_ELEMENT, "LOCK_ELEMENT", edit, a::lock_element, nullptr },
    { dc::MAKE_ABSOLUTE, "MAKE_ABSOLUTE", edit, a::make_absolute, nullptr },
    { dc::MERGECELLS, "MERGECELLS", edit, a::merge_cells, nullptr },
    { dc::ORDERLIST, "ORDERLIST", edit, a::order_list, nullptr },
    { dc::OUTDENT, "OUTDENT", edit, a::outdent, nullptr },
    { dc::PASTE, "PASTE", edit, a::paste, nullptr },
    { dc::REDO, "REDO", other, a::redo, nullptr },
    { dc::SELECTALL, "SELECTALL", select, a::select_all, nullptr },
    { dc::SEND_BACKWARD, "SEND_BACKWARD", edit, a::send_backward, nullptr },
    { dc::BRING_FORWARD, "BRING_FORWARD", edit, a::bring_forward, nullptr },
    { dc::SEND_BELOW_TEXT, "SEND_BELOW_TEXT", edit, a::send_below_text, nullptr },
    { dc::BRING_ABOVE_TEXT, "BRING_ABOVE_TEXT", edit, a::bring_above_text, nullptr },
    { dc::SEND_TO_BACK, "SEND_TO_BACK", edit, a::send_to_back, nullptr },
    { dc::BRING_TO_FRONT, "BRING_TO_FRONT", edit, a::bring_to_front, nullptr },
    { dc::SETFONTNAME, "SETFONTNAME", edit, a::set_font_name, nullptr },
    { dc::SETFONTSIZE, "SETFONTSIZE", edit, a::set_font_size, nullptr },
    { dc::SETFORECOLOR, "SETFORECOLOR", edit, a::set_fore_color, nullptr },
    { dc::SPLITCELL, "SPLITCELL", edit, a::split_cell, nullptr },
    { dc::UNDERLINE, "UNDERLINE", edit, a::underline, nullptr },
    { dc::UNDO, "UNDO", other, a::undo, nullptr },
    { dc::UNLINK, "UNLINK", edit, a::unlink, nullptr },
    { dc::UNORDERLIST, "UNORDERLIST", edit, a::unorder_list, nullptr },
    { dc::PROPERTIES, "PROPERTIES", other, a::properties, nullptr },
};

}  // namespace

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const CommandDefinition> command_table()
{
    return k_commands;
}

// Searches by number from the front; the first entry with that number wins, and an unknown number
// gives null.
const CommandDefinition* find_command(int number)
{
    auto found = std::find_if(std::begin(k_commands), std::end(k_commands),
        [&](const CommandDefinition& command) { return command.number == number; });
    return found == std::end(k_commands) ? nullptr : found;
}

}  // namespace platform::dhtml::editing
