/*
 * Keeps a copy of the model's text and the model positions where the model's count and the
 * widget's UTF-16 count differ. update compares the new text with the copy, keeps CR LF pairs
 * whole, and shifts the two sorted position lists by the change. to_widget counts list entries
 * before a position, and to_model inverts it by binary search.
 */
#include "platform/forms/qt/TextMapping.h"

#include "platform/text/DifferingMiddle.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::forms::qt {

namespace {

// Model text as the widget shows it.
QString shown_text(std::string_view text, bool multi_line)
{
    QString shown;
    // Valid UTF-8 converts directly; otherwise decode_at reads one character at a time and
    // advances pos.
    if (platform::text::is_valid_utf8(text)) {
        shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    } else {
        std::u32string characters;
        for (std::size_t pos = 0; pos < text.size();)
            characters += platform::text::decode_at(text, pos);
        shown = QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
    }
    if (multi_line) {
        // A CR LF becomes one LF and a lone CR becomes LF, which matches the one unit the
        // multi-line widget counts for each break.
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(u'\r', u'\n');
    }
    return shown;
}

int characters(std::string_view text)
{
    return static_cast<int>(platform::text::char_count(text));
}

// How many of the positions lie before position.
int count_before(const std::vector<int>& positions, int position)
{
    return static_cast<int>(std::lower_bound(positions.begin(), positions.end(), position) - positions.begin());
}

// The positions from start on that lay within the removed characters go; those
// after them move by the change in length.
void take_edit(std::vector<int>& positions, int start, int removed, int added)
{
    auto first = std::lower_bound(positions.begin(), positions.end(), start);
    // For positions {2,5,9}, start 4, removed 2 and added 3: the 5 lies in [4,6) and goes, and the
    // 9 moves to 10.
    auto last = std::lower_bound(first, positions.end(), start + removed);
    for (auto it = last; it != positions.end(); ++it)
        *it += added - removed;
    positions.erase(first, last);
}

} // namespace

TextMapping::TextMapping(bool multi_line)
    : m_multi_line(multi_line)
{
}

std::optional<TextMapping::Edit> TextMapping::update(std::string_view text)
{
    auto [prefix, suffix] = platform::text::differing_middle(m_text, text);
    if (prefix == m_text.size() && prefix == text.size())
        return std::nullopt;
    // A line break's two characters stay together on one side.
    if (m_multi_line && prefix > 0 && text[prefix - 1] == '\r')
        --prefix;
    if (m_multi_line && suffix > 0 && text[text.size() - suffix] == '\n')
        --suffix;
    std::string_view removed_text = std::string_view(m_text).substr(prefix, m_text.size() - prefix - suffix);
    std::string_view added_text = text.substr(prefix, text.size() - prefix - suffix);
    // prefix and suffix count bytes, while start, removed and added count model characters.
    const int start = characters(text.substr(0, prefix));
    const int removed = characters(removed_text);
    const int added = characters(added_text);

    // The range is mapped with the lists as they were before this edit, so it addresses the
    // widget's old text.
    Edit edit { to_widget(start), to_widget(start + removed), shown_text(added_text, m_multi_line) };
    take_edit(m_line_breaks, start, removed, added);
    take_edit(m_pairs, start, removed, added);
    note_irregular(added_text, start);
    m_chars += added - removed;
    m_text.replace(prefix, removed_text.size(), added_text);
    return edit;
}

void TextMapping::note_irregular(std::string_view text, int at)
{
    std::vector<int> line_breaks;
    std::vector<int> pairs;
    int position = at;
    for (std::size_t pos = 0; pos < text.size(); ++position) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            if (m_multi_line && text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
                line_breaks.push_back(position);
            ++pos;
        } else if (platform::text::decode_at(text, pos) > 0xFFFF) {
            pairs.push_back(position);
        }
    }
    // After take_edit, the old entries past the edit lie at or beyond at plus added, so inserting
    // at lower_bound(at) keeps each list sorted.
    m_line_breaks.insert(std::lower_bound(m_line_breaks.begin(), m_line_breaks.end(), at), line_breaks.begin(),
        line_breaks.end());
    m_pairs.insert(std::lower_bound(m_pairs.begin(), m_pairs.end(), at), pairs.begin(), pairs.end());
}

int TextMapping::to_widget(int model_position) const
{
    // In multi-line "a\r\n" followed by a character above U+FFFF, the break is at 1 and the pair
    // at 3, so model 4 maps to 4 - 1 + 1 = 4.
    int position = std::clamp(model_position, 0, m_chars);
    return position - count_before(m_line_breaks, position) + count_before(m_pairs, position);
}

int TextMapping::to_model(int widget_position) const
{
    // The last model position at or before the widget position...
    int low = 0;
    int high = m_chars;
    while (low < high) {
        // Rounding the midpoint up makes low = middle always progress.
        int middle = low + (high - low + 1) / 2;
        if (to_widget(middle) <= widget_position)
            low = middle;
        else
            high = middle - 1;
    }
    // ...taken at the start of a run of equal positions (the CR of a CR LF).
    const int at = to_widget(low);
    high = low;
    low = 0;
    while (low < high) {
        // In "a\r\nb", model positions 1 and 2 both map to widget 1, so the first search finds 2
        // and this one returns 1, the CR.
        int middle = low + (high - low) / 2;
        if (to_widget(middle) < at)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace platform::forms::qt
