#pragma once

#include "platform/shell/WindowStyle.h"

#include <optional>
#include <string>
#include <vector>

// Starting Linux processes for programs found on the emulated drive: directly,
// with an argument vector, never through a shell. A program file must be an ELF
// executable; it is made executable for its owner when it is not (a copy on the
// emulated drive runs like any program there). The started program inherits the
// current folder, standard output and standard error, and learns through its
// environment:
//   TESSARY_WINDOW_STYLE   the window style it was started with;
//   TESSARY_COMMAND_TAIL   when a command text named it, the text after its name
//                          (CommandText.h), which a program that takes its whole
//                          command line as one name reads; unset otherwise.
// With FORMS_START_SCRIPTS naming a folder, every started program runs under the
// script FOLDER/NAME.script, NAME its file's name ("Tessary.exe.script"), when
// there is one, and without a script (FORMS_SCRIPT unset) when there is none:
// a script drives only the program it is given to.
namespace platform::shell {

// Starts program (a native path) with arguments and returns without waiting.
// "File not found" when it is missing, "Invalid procedure call or argument" when
// it is not a program the system can run.
void spawn_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style,
    const std::optional<std::string>& command_tail = std::nullopt);

// Starts program and waits for it to end; gives its exit status (its signal
// number plus 128 when a signal ended it).
int run_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style,
    const std::optional<std::string>& command_tail = std::nullopt);

} // namespace platform::shell
