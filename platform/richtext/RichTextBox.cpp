/*
 * Keeps a text buffer and a selection held as a character start and length, and turns each call
 * into buffer operations. Incoming text is checked as UTF-8 and read as Windows-1252 when the
 * check fails. Replacing the whole text resets the selection to empty at 0, while Find and
 * set_SelText move it to a hit or past the inserted text. SaveFile and LoadFile go through
 * RichTextFormat for the rich form.
 */
#include "platform/richtext/RichTextBox.h"

#include "platform/encoding/Charset.h"
#include "platform/error/Error.h"
#include "platform/files/FileContent.h"
#include "platform/richtext/RichTextFormat.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace platform::richtext {

namespace {

// text itself when it is valid UTF-8, else its Windows-1252 reading kept in storage.
std::string_view valid_text(std::string_view text, std::string& storage)
{
    // The returned view may point into storage, so callers keep storage as a local that outlives
    // every use of the view.
    if (text::is_valid_utf8(text))
        return text;
    storage = encoding::decode_utf8(text);
    return storage;
}

// Puts text into buffer as it is when it is UTF-8 (taking its storage when it
// is handed over), else its Windows-1252 reading.
template <class Text>
void assign_text(TextBuffer& buffer, Text&& text)
{
    // valid_utf8_length gives the character count along with the check, so the buffer need not
    // count the text again.
    if (std::optional<std::size_t> characters = text::valid_utf8_length(text))
        buffer.assign(std::forward<Text>(text), *characters);
    else
        buffer.assign(encoding::decode_utf8(text));
}

// Rejects negative property values before the cast, where -1 would become a huge size.
std::size_t checked(std::int32_t value)
{
    if (value < 0)
        throw Error(error_number::invalid_property);
    return static_cast<std::size_t>(value);
}

}  // namespace

RichTextBox::RichTextBox(std::string_view text)
{
    set_Text(text);
}

void RichTextBox::set_Text(std::string_view text)
{
    assign_text(m_buffer, text);
    m_sel_start = 0;
    m_sel_length = 0;
}

void RichTextBox::set_Text(std::string&& text)
{
    assign_text(m_buffer, std::move(text));
    m_sel_start = 0;
    m_sel_length = 0;
}

std::string RichTextBox::Text() const
{
    return m_buffer.text();
}

void RichTextBox::take_text_of(RichTextBox& source)
{
    const std::size_t characters = source.m_buffer.length();
    m_buffer.assign(source.release_text(), characters);
    m_sel_start = 0;
    m_sel_length = 0;
}

std::string RichTextBox::release_text()
{
    m_sel_start = 0;
    m_sel_length = 0;
    return m_buffer.release();
}

std::int32_t RichTextBox::Find(std::string_view text, std::int32_t start, std::int32_t end, int /*options*/)
{
    if (start < 0)
        throw Error(error_number::invalid_call);
    // A negative end searches to the end of the text; find_ignoring_case also clamps an end past
    // the text.
    std::size_t last = end < 0 ? m_buffer.length() : static_cast<std::size_t>(end);
    std::string storage;
    auto match = m_buffer.find_ignoring_case(valid_text(text, storage), static_cast<std::size_t>(start), last);
    if (!match)
        return -1;
    m_sel_start = match->start;
    m_sel_length = match->length;
    return static_cast<std::int32_t>(match->start);
}

void RichTextBox::set_SelStart(std::int32_t start)
{
    // Clamping to the length keeps m_buffer.length() - m_sel_start in set_SelLength from going
    // below zero.
    m_sel_start = std::min(checked(start), m_buffer.length());
    m_sel_length = 0;
}

void RichTextBox::set_SelLength(std::int32_t length)
{
    // With a 10-character text and SelStart 8, a length of 5 becomes 2.
    m_sel_length = std::min(checked(length), m_buffer.length() - m_sel_start);
}

std::string RichTextBox::SelText() const
{
    return m_sel_length == 0 ? std::string() : m_buffer.substr(m_sel_start, m_sel_length);
}

void RichTextBox::set_SelText(std::string_view text)
{
    std::string storage;
    // replace returns the number of characters it inserted, so adding it puts the caret just after
    // the new text.
    m_sel_start += m_buffer.replace(m_sel_start, m_sel_length, valid_text(text, storage));
    m_sel_length = 0;
}

void RichTextBox::SaveFile(std::string_view path, int file_type)
{
    if (file_type == plain_text)
        files::write_file(path, m_buffer.contiguous());
    else
        files::write_file(path, to_rich_text(m_buffer.contiguous()));
}

void RichTextBox::LoadFile(std::string_view path)
{
    std::string bytes = files::read_file(path);
    // Plain files go through decode_utf8 and rich ones through from_rich_text; set_Text then
    // checks the result as UTF-8 again.
    set_Text(is_rich_text(bytes) ? from_rich_text(bytes) : encoding::decode_utf8(bytes));
}

}  // namespace platform::richtext
