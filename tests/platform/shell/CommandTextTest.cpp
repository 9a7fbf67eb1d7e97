/*
 * Checks parse_command_text, which splits a command line into a program and its arguments, and
 * command_tail, which gives the text after the program's name. The program name follows its own
 * quote rule, while arguments follow the backslash and quote rules the cases trace.
 */
#include "platform/shell/CommandText.h"

#include <gtest/gtest.h>

namespace platform::shell {
namespace {

// One command line and the program and arguments it must split into.
struct CommandCase {
    std::string text;
    CommandText expected;
};

TEST(CommandText, SplitsAsTheSystemDoes)
{
    // A quoted program name ends at its next quote even right after a backslash, so it keeps
    // "C:\odd\", and an unclosed quote runs to the end. In arguments, 2n backslashes before a
    // quote give n backslashes and the quote toggles quoting. 2n+1 backslashes give n and a
    // literal quote, so a\\\"b gives a\"b. A doubled quote inside quotes gives one quote, and
    // backslashes not before a quote stay as they are.
    const std::vector<CommandCase> cases {
        { "reg.bat", { "reg.bat", {} } },
        { "  ext\\vantrel32.exe  ", { "ext\\vantrel32.exe", {} } },
        { "notepad.exe C:\\Program files\\Brenix HTML Editor\\doc\\readme.txt",
            { "notepad.exe", { "C:\\Program", "files\\Brenix", "HTML", "Editor\\doc\\readme.txt" } } },
        { "\"C:\\Program files\\Brenix HTML Editor\\Tessary.exe\" \"C:\\My pages\\a.html\"",
            { "C:\\Program files\\Brenix HTML Editor\\Tessary.exe", { "C:\\My pages\\a.html" } } },
        { "\"C:\\odd\\\"x y", { "C:\\odd\\", { "x", "y" } } },
        { "\"unclosed program", { "unclosed program", {} } },
        { "regedit /s C:\\Calyra\\ext\\regmod.reg", { "regedit", { "/s", "C:\\Calyra\\ext\\regmod.reg" } } },
        { "p a\tb", { "p", { "a", "b" } } },
        { "p \"a b\"c d", { "p", { "a bc", "d" } } },
        { "p \"\"", { "p", { "" } } },
        { "p \"a \"\" b\"", { "p", { "a \" b" } } },
        { "p a\\\\\\\"b", { "p", { "a\\\"b" } } },
        { "p a\\\\\"b c\"", { "p", { "a\\b c" } } },
        { "p C:\\dir\\ \"C:\\dir\\\\\"", { "p", { "C:\\dir\\", "C:\\dir\\" } } },
        { "p \\\\server\\share", { "p", { "\\\\server\\share" } } },
        { "p \"a", { "p", { "a" } } },
        { "", { "", {} } },
    };
    // Each mismatch is reported with its input line.
    for (const auto& [text, expected] : cases) {
        CommandText parsed = parse_command_text(text);
        EXPECT_EQ(parsed.program, expected.program) << text;
        EXPECT_EQ(parsed.arguments, expected.arguments) << text;
    }
}

TEST(CommandText, TheTailIsTheTextAfterTheProgramsName)
{
    // The tail keeps the rest of the line exactly, inner double blanks and a trailing blank
    // included. It drops the blanks and tabs between the program and the first argument. A quoted
    // program followed directly by text yields that text, and a program with only blanks after it
    // yields an empty tail.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "notepad.exe C:\\My  Folder\\read me.txt", "C:\\My  Folder\\read me.txt" },
        { "\"C:\\a b\\Tessary.exe\"\t \"C:\\x.htm\" ", "\"C:\\x.htm\" " },
        { "\"C:\\a b\\Tessary.exe\"next", "next" },
        { "  ext\\vantrel32.exe  ", "" },
        { "\"unclosed program", "" },
        { "", "" },
    };
    for (const auto& [text, tail] : cases)
        EXPECT_EQ(command_tail(text), tail) << text;
}

} // namespace
} // namespace platform::shell
