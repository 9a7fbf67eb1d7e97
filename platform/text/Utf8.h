#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text is UTF-8 in std::string. Every position and length a program sees counts
// characters (code points); these helpers are the one place that converts.
namespace platform::text {

// Decodes the character that starts at byte pos and moves pos past it. An invalid
// byte decodes as U+FFFD and moves one byte.
char32_t decode_at(std::string_view s, std::size_t& pos);
void append_utf8(std::string& out, char32_t c);

std::size_t char_count(std::string_view s);
// Byte offset of character index, clamped to s.size().
std::size_t byte_offset(std::string_view s, std::size_t char_index);
// Character index of a byte offset (which must fall on a character boundary).
std::size_t char_index(std::string_view s, std::size_t byte_offset);
// Up to length characters from character start.
std::string_view char_substr(std::string_view s, std::size_t start, std::size_t length = std::string_view::npos);

bool is_valid_utf8(std::string_view s);
// The number of characters of s when it is valid UTF-8.
std::optional<std::size_t> valid_utf8_length(std::string_view s);
// The number of characters of s, which must be valid UTF-8.
std::size_t valid_utf8_char_count(std::string_view s);

// Simple case folding for comparisons that ignore letter case (ASCII, Latin-1,
// Latin Extended-A, Greek and Cyrillic).
char32_t fold_case(char32_t c);
std::string fold_case(std::string_view s);
bool equal_ignoring_case(std::string_view a, std::string_view b);
// The first occurrence of word in s, ignoring letter case, that starts at or
// after byte from: where it starts and how many bytes of s it takes.
struct Occurrence {
    std::size_t position;
    std::size_t length;
};
std::optional<Occurrence> find_ignoring_case(std::string_view s, std::string_view word, std::size_t from = 0);

}  // namespace platform::text
