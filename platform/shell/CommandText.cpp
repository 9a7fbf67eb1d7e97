#include "platform/shell/CommandText.h"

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

CommandText parse_command_text(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i]))
        ++i;
    CommandText command;
    std::size_t rest = text.size();
    if (i < text.size() && text[i] == '"') {
        std::size_t close = text.find('"', i + 1);
        std::size_t end = close == std::string_view::npos ? text.size() : close;
        command.program = std::string(text.substr(i + 1, end - i - 1));
        rest = close == std::string_view::npos ? text.size() : close + 1;
    } else {
        std::size_t end = i;
        while (end < text.size() && !is_blank(text[end]))
            ++end;
        command.program = std::string(text.substr(i, end - i));
        rest = end;
    }
    command.arguments = split_arguments(text.substr(rest));
    return command;
}

} // namespace platform::shell
