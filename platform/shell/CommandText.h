#pragma once

#include <string>
#include <string_view>
#include <vector>

// Command texts as the original system split them into a program and its
// arguments.
namespace platform::shell {

struct CommandText {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const CommandText&) const = default;
};

// The program is the text up to the first blank or tab, or, when the text starts
// with a double quote, the text up to the next double quote (the quotes are
// dropped, backslashes stay as they are). The rest splits into arguments by the
// C runtime's rules: blanks and tabs separate arguments outside quotes; a double
// quote starts or ends a quoted part; inside a quoted part "" gives one double
// quote; 2n backslashes before a double quote give n backslashes and the quote
// acts, 2n+1 give n backslashes and a literal double quote; other backslashes
// stay as they are. Leading blanks are skipped.
CommandText parse_command_text(std::string_view text);

// The text after the program's name, the blanks after it skipped: the command
// line as a program that takes it whole reads it (Notepad's file name).
std::string_view command_tail(std::string_view text);

// The arguments alone, by the rules above.
std::vector<std::string> split_arguments(std::string_view text);

} // namespace platform::shell
