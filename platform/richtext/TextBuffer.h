#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 text with character positions, edited at a movable gap. Edits and
// searches near the previous one cost only the distance between them, so loops
// that search forward from the caret and replace at it stay linear in the text.
namespace platform::richtext {

class TextBuffer {
public:
    struct Match {
        std::size_t start;   // characters
        std::size_t length;  // characters
    };

    // text must be valid UTF-8.
    explicit TextBuffer(std::string_view text = {});

    void assign(std::string_view text);
    // The same, for a text whose number of characters is known.
    void assign(std::string_view text, std::size_t characters);
    // The same, taking the text's storage instead of copying it.
    void assign(std::string&& text, std::size_t characters);
    std::string text() const;
    // The text, given away without a copy; the buffer is left empty.
    std::string release();
    // The text in one piece, without a copy: the gap goes to the nearer end.
    // Valid until the next change.
    std::string_view contiguous();
    std::size_t length() const { return m_chars; }

    // Up to count characters from start (clamped to the text).
    std::string substr(std::size_t start, std::size_t count) const;

    // Replaces up to count characters at start with text (valid UTF-8) and
    // returns the number of characters inserted.
    std::size_t replace(std::size_t start, std::size_t count, std::string_view text);

    // The first occurrence of needle, ignoring letter case, that starts at or
    // after start and ends by end.
    std::optional<Match> find_ignoring_case(std::string_view needle, std::size_t start, std::size_t end);

private:
    std::size_t gap_size() const { return m_gap_end - m_gap_begin; }
    std::size_t byte_size() const { return m_buffer.size() - gap_size(); }
    unsigned char byte_at(std::size_t logical) const;
    // The text's bytes from begin to end (logical offsets, the gap left out).
    std::string bytes(std::size_t begin, std::size_t end) const;
    // The byte offset of a character index, walking from the nearest known position.
    std::size_t locate(std::size_t char_index) const;
    std::size_t walk_forward(std::size_t logical, std::size_t chars) const;
    std::size_t walk_backward(std::size_t logical, std::size_t chars) const;
    // The byte offset of count characters after character start, which lies at
    // byte begin: the last hit's end when they are its characters.
    std::size_t end_of(std::size_t start, std::size_t begin, std::size_t count) const;
    void move_gap(std::size_t logical, std::size_t char_index);
    void reserve_gap(std::size_t bytes);
    void remember(std::size_t char_index, std::size_t logical) const;

    // A search text made ready: its folded characters and, when it holds only
    // ASCII that no other character folds to, its bytes in both cases.
    struct Needle {
        std::string text;
        std::vector<char32_t> folded;
        std::string lower;
        std::string upper;
    };
    const Needle& prepare(std::string_view needle);

    std::string m_buffer;  // text before the gap, the gap, text after it
    std::size_t m_gap_begin = 0;
    std::size_t m_gap_end = 0;
    std::size_t m_gap_chars = 0;  // characters before the gap
    std::size_t m_chars = 0;
    // The last position looked up or found, as characters and bytes.
    mutable std::size_t m_mark_chars = 0;
    mutable std::size_t m_mark_bytes = 0;
    // The last hit, until the next change: its characters and its end's byte offset.
    std::optional<Match> m_hit;
    std::size_t m_hit_end = 0;
    Needle m_needle;  // the last one searched for
};

}  // namespace platform::richtext
