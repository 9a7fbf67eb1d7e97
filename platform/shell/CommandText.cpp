/*
 * Splits a command text into a program name and its arguments. program_part finds the name and the
 * index behind it. split_arguments reads what follows by the quote and backslash rules, and
 * command_tail returns that remainder raw instead.
 */
#include "platform/shell/CommandText.h"

#include <utility>

namespace platform::shell {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<std::string> split_arguments(std::string_view text)
{
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && is_blank(text[i]))
            ++i;
        // Blanks after the last argument end the loop without adding an empty argument, while a
        // quoted "" does add one.
        if (i >= text.size())
            return arguments;
        std::string argument;
        bool quoted = false;
        while (i < text.size() && (quoted || !is_blank(text[i]))) {
            char c = text[i];
            if (c == '\\') {
                std::size_t backslashes = 0;
                while (i < text.size() && text[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                // Example: a\\\"b has three backslashes before the quote, giving one backslash and
                // a literal quote, a\"b. With two backslashes, one is kept and the quote is left
                // for the next step to open or close a quoted part.
                if (i < text.size() && text[i] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++i;
                    }
                } else {
                    argument.append(backslashes, '\\');
                }
                continue;
            }
            if (c == '"') {
                // Inside a quoted part "" gives one literal quote and the part stays open: "a""b"
                // reads as a"b.
                if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                    argument += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            argument += c;
            ++i;
        }
        arguments.push_back(std::move(argument));
    }
}

namespace {

// The program's name at the start of text and the index just behind it.
std::pair<std::string, std::size_t> program_part(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    // An unclosed quote makes the rest of the text the program name, and the index returned is the
    // text's end.
    if (i < text.size() && text[i] == '"') {
        std::size_t close = text.find('"', i + 1);
        std::size_t end = close == std::string_view::npos ? text.size() : close;
        return { std::string(text.substr(i + 1, end - i - 1)), close == std::string_view::npos ? text.size() : close + 1 };
    }
    std::size_t end = i;
    while (end < text.size() && !is_blank(text[end]))
        ++end;
    return { std::string(text.substr(i, end - i)), end };
}

} // namespace

CommandText parse_command_text(std::string_view text)
{
    auto [program, rest] = program_part(text);
    return { std::move(program), split_arguments(text.substr(rest)) };
}

std::string_view command_tail(std::string_view text)
{
    std::size_t rest = program_part(text).second;
    while (rest < text.size() && is_blank(text[rest]))
        ++rest;
    return text.substr(rest);
}

} // namespace platform::shell
