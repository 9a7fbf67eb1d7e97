#pragma once

#include "platform/error/Error.h"

// The error modes of handlers, written at the handler:
//
//   skip-on-error, every statement guarded:   skip([&] { Text1.set_Text(""); });
//                                             skip([&] { remove_folder("C:\\Calyra\\ext"); });
//   ends silently at the first failure:        skip([&] { step1(); step2(); step3(); });
//   none:                                      the statements as they are; a failure
//                                              reaches the event dispatcher, which
//                                              shows the run-time error report.
namespace platform::forms {

// Runs one statement; a platform::Error it throws is swallowed without a message.
template<class Statement>
void skip(Statement&& statement)
{
    try {
        statement();
    } catch (const platform::Error&) {
    }
}

// The error mode of a handler, where a table names it.
enum class ErrorMode { none, skip };

// Thrown by end_program: unwinds every handler up to the event dispatcher. It is
// not a platform::Error, so skip lets it through. Never catch it in a handler.
struct EndProgram { };

// Ends the program at once: no further handler runs, no window unloads.
[[noreturn]] void end_program();

}  // namespace platform::forms
