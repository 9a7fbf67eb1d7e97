#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strings as scripts and their echo lines write them: in double quotes, with the
// escapes \" \\ \n \r \t.
namespace platform::forms {

std::string quote(std::string_view text);

// A script line split into words and quoted strings. A quoted string keeps its
// quotes off and its escapes resolved; quoted tells the two apart.
struct ScriptToken {
    std::string text;
    bool quoted = false;
};

// nullopt for an unterminated string or an unknown escape.
std::optional<std::vector<ScriptToken>> split_script_line(std::string_view line);

}  // namespace platform::forms
