/*
 * Converts between plain strings and the quoted form used in script lines. quote wraps text in
 * double quotes and escapes it; split_script_line reverses that while breaking a line into words
 * and quoted strings. Both sides use the same five escapes, so a string written by quote comes
 * back from split_script_line as one quoted token with the same text.
 */
#include "platform/forms/ScriptString.h"

namespace platform::forms {

std::string quote(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c; break;
        }
    }
    return quoted + "\"";
}

std::optional<std::vector<ScriptToken>> split_script_line(std::string_view line)
{
    std::vector<ScriptToken> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c != '"') {
            // A word runs to the next space, tab or CR, and a quote inside it is an ordinary
            // character: a"b stays one word.
            std::size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string_view::npos)
                end = line.size();
            tokens.push_back({ std::string(line.substr(i, end - i)), false });
            i = end;
            continue;
        }
        ScriptToken token { {}, true };
        ++i;
        bool closed = false;
        while (i < line.size()) {
            char d = line[i++];
            if (d == '"') {
                closed = true;
                break;
            }
            if (d != '\\') {
                token.text += d;
                continue;
            }
            if (i == line.size())
                return std::nullopt;
            switch (line[i++]) {
            case '"': token.text += '"'; break;
            case '\\': token.text += '\\'; break;
            case 'n': token.text += '\n'; break;
            case 'r': token.text += '\r'; break;
            case 't': token.text += '\t'; break;
            default: return std::nullopt;
            }
        }
        // The line ended before the closing quote.
        if (!closed)
            return std::nullopt;
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace platform::forms
