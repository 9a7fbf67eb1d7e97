#pragma once

#include "platform/richtext/TextBuffer.h"

#include <cstdint>
#include <string>
#include <string_view>

// The hidden text buffer programs use to search, select, replace, write and read
// text. Positions and lengths count characters from 0.
namespace platform::richtext {

// The file forms of SaveFile.
inline constexpr int rich_text_format = 0;
inline constexpr int plain_text = 1;

class RichTextBox {
public:
    explicit RichTextBox(std::string_view text = {});

    // Replaces the whole content and leaves an empty selection at 0. Bytes that
    // are not UTF-8 are taken as Windows-1252.
    void set_Text(std::string_view text);
    // The same, taking the text's storage instead of copying it.
    void set_Text(std::string&& text);
    // A literal is put as a view (it would fit both of the above).
    void set_Text(const char* text) { set_Text(std::string_view(text)); }
    std::string Text() const;

    // Puts the text of source here as set_Text would, without a copy; source is
    // left empty.
    void take_text_of(RichTextBox& source);
    // The text, given away without a copy; the box is left empty.
    std::string release_text();

    // Selects the first occurrence of text, ignoring letter case, that starts at
    // or after start and ends by end (a negative end means the end of the text),
    // and returns its position; a miss returns -1 and keeps the selection.
    // options are accepted for the callers that pass them and change nothing.
    // A negative start raises "Invalid procedure call or argument".
    std::int32_t Find(std::string_view text, std::int32_t start, std::int32_t end = -1, int options = 0);

    std::int32_t SelStart() const { return static_cast<std::int32_t>(m_sel_start); }
    // An empty selection at start (clamped to the text).
    void set_SelStart(std::int32_t start);
    std::int32_t SelLength() const { return static_cast<std::int32_t>(m_sel_length); }
    // Selects length characters from SelStart (clamped to the text).
    void set_SelLength(std::int32_t length);

    std::string SelText() const;
    // Replaces the selection (inserts at the caret when it is empty) and leaves
    // an empty selection just after the new text.
    void set_SelText(std::string_view text);

    // Writes the text to path (a drive or native path), replacing the file:
    // plain_text as UTF-8 with nothing added, rich_text_format in the form of
    // RichTextFormat.h.
    void SaveFile(std::string_view path, int file_type = rich_text_format);
    // Loads a file written by SaveFile in either form (told apart by its start),
    // or any text file, and leaves an empty selection at 0.
    void LoadFile(std::string_view path);

private:
    TextBuffer m_buffer;
    std::size_t m_sel_start = 0;
    std::size_t m_sel_length = 0;
};

}  // namespace platform::richtext
