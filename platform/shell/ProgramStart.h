#pragma once

#include "platform/shell/WindowStyle.h"

#include <string_view>

// Program starts as programs make them: none waits for the started program.
//
// Every start first finds its program ("File not found" when there is none),
// then is echoed on the headless backend as the script driver's line
// start "COMMAND TEXT" STYLE (the text the program passed), then runs (Process.h
// says what the started program learns). Under a script (FORMS_SCRIPT set), whose
// clock is virtual, a start is only echoed; with FORMS_START_SCRIPTS set as well
// it is carried out, and the scripted program waits for the started one to end
// before its script goes on, as if the script had given it the time. Batch files
// run in the command interpreter C:\WINDOWS\system32\cmd.exe ("cmd.exe /c FILE
// ARGS").
// Callable only while a platform::forms::Application exists.
namespace platform::shell {

// Starts the program that command_text names, with its arguments
// (parse_command_text), relative paths resolving against the current folder.
void start_command(std::string_view command_text, WindowStyle style);

// Starts the program file at path, taken whole: blanks in it belong to the path,
// and no argument is passed. Programs that start a path built from their data
// use this rather than an unquoted command text, which the system would split at
// the first blank that leaves a name of an existing program.
void start_program(std::string_view path, WindowStyle style);

// Opens a document with the system's handler for its type (DocumentHandler.h).
// "File not found" when the document is missing, "Invalid procedure call or
// argument" when no handler is registered for its type.
void open_document(std::string_view path, WindowStyle style);

} // namespace platform::shell
