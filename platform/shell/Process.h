#pragma once

#include "platform/shell/WindowStyle.h"

#include <string>
#include <vector>

// Starting Linux processes for programs found on the emulated drive: directly,
// with an argument vector, never through a shell. A program file must be an ELF
// executable; it is made executable for its owner when it is not (a copy on the
// emulated drive runs like any program there). The started program inherits the
// current folder and learns its window style through TESSARY_WINDOW_STYLE.
namespace platform::shell {

// Starts program (a native path) with arguments and returns without waiting.
// "File not found" when it is missing, "Invalid procedure call or argument" when
// it is not a program the system can run.
void spawn_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style);

// Starts program and waits for it to end; gives its exit status (its signal
// number plus 128 when a signal ended it).
int run_program(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style);

} // namespace platform::shell
