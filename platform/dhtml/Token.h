#pragma once

#include <cstdint>
#include <string_view>

namespace platform::dhtml {

enum class TokenType : std::uint8_t { text, start_tag, end_tag, comment, doctype, end_of_file };

// One token of the source: only positions, so reading a page allocates nothing
// per token. Tag names are as written (letter case kept).
struct Token {
    TokenType type = TokenType::end_of_file;
    bool self_closing = false;
    std::uint32_t begin = 0;        // the token's bytes [begin, end)
    std::uint32_t end = 0;
    std::uint32_t name_begin = 0;   // tags: the name's bytes
    std::uint32_t name_length = 0;

    std::string_view text(std::string_view source) const { return source.substr(begin, end - begin); }
    std::string_view name(std::string_view source) const { return source.substr(name_begin, name_length); }
};

}  // namespace platform::dhtml
