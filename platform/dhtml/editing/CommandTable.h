#pragma once

#include "platform/dhtml/editing/Selection.h"

#include <span>
#include <string>
#include <string_view>

namespace platform::dhtml {
class Document;
}

namespace platform::dhtml::editing {

class Editor;

// What an editing command works on. An action leaves the selection it ends
// with in `selection`; a command that cannot apply throws platform::Error
// before it changes anything.
struct CommandContext {
    Editor& editor;
    Document& document;
    Selection selection;
    std::string_view value;
};

// How the editor runs a command.
enum class CommandEffect {
    edit,    // changes the page: one undo step, DisplayChanged, IsDirty
    select,  // moves the selection: DisplayChanged
    read,    // gives a value
    other,   // the clipboard, the dialogs, undo and redo
};

// One command: its number, its name (without the DECMD_ prefix), what running it
// does (action) and what it reads (value).
struct CommandDefinition {
    int number;
    std::string_view name;
    CommandEffect effect;
    void (*action)(CommandContext&);
    std::string (*value)(CommandContext&);
};

// Every command of the editing control, by number.
std::span<const CommandDefinition> command_table();
// The command of that number, or null.
const CommandDefinition* find_command(int number);

}  // namespace platform::dhtml::editing
