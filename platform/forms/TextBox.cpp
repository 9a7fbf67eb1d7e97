/*
 * Keeps an edit box's UTF-8 text and its selection, both counted in characters, and applies the
 * user's typing, deletions, clipboard keys and caret moves to them. Every user edit goes through
 * replace, which converts character positions to byte offsets, splices the text, puts the caret
 * after the new text and raises Change. typed handles characters and control codes, and
 * key_pressed handles Delete and the caret keys. Locked stops the user's edits but not copying or
 * selecting. get and set go through the property table, then Control.
 */
#include "platform/forms/TextBox.h"

#include "platform/error/Error.h"
#include "platform/forms/Members.h"
#include "platform/forms/Services.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::forms {

namespace {

// Control-key character codes, counting the letters from 1: A is 1, C is 3, V is 22 and X is 24.
constexpr int ctrl_a = 1;
constexpr int ctrl_c = 3;
constexpr int ctrl_v = 22;
constexpr int ctrl_x = 24;

}  // namespace

void TextBox::reset()
{
    Control::reset();
    // Runs after Control::reset, so it overrides any back color set there.
    set_BackColor(white);
    m_text.clear();
    m_sel_start = 0;
    m_sel_length = 0;
    m_locked = false;
    m_multi_line = false;
    m_scroll_bars = 0;
    m_max_length = 0;
    m_hide_selection = true;
}

int TextBox::length() const
{
    // Counts UTF-8 characters, not bytes, so a two-byte letter counts as one.
    return static_cast<int>(platform::text::char_count(m_text));
}

void TextBox::set_Text(std::string_view text)
{
    bool differs = text != m_text;
    if (differs)
        m_text = text;
    // The caret goes to 0 and the text aspect is reported even when the text is unchanged.
    m_sel_start = 0;
    m_sel_length = 0;
    changed(Aspect::text);
    if (differs)
        raise(Change);
}

void TextBox::set_SelStart(int start)
{
    if (start < 0)
        throw Error(error_number::invalid_property);
    // Clamped to the text length, so SelStart 99 on a 5-character text becomes 5. Any selection is
    // dropped.
    m_sel_start = std::min(start, length());
    m_sel_length = 0;
    changed(Aspect::selection);
}

void TextBox::set_SelLength(int count)
{
    if (count < 0)
        throw Error(error_number::invalid_property);
    // Limited to the characters after the caret, so a start of 3 in a 5-character text allows at
    // most 2.
    m_sel_length = std::min(count, length() - m_sel_start);
    changed(Aspect::selection);
}

std::string TextBox::SelText() const
{
    return std::string(platform::text::char_substr(m_text, static_cast<std::size_t>(m_sel_start),
        static_cast<std::size_t>(m_sel_length)));
}

void TextBox::set_SelText(std::string_view text)
{
    replace(m_sel_start, m_sel_length, text);
}

void TextBox::replace(int start, int count, std::string_view text)
{
    // Both ends are found in bytes: from is the byte offset of character start, and to lies count
    // characters further on, measured from from.
    std::size_t from = platform::text::byte_offset(m_text, static_cast<std::size_t>(start));
    std::size_t to = from + platform::text::byte_offset(std::string_view(m_text).substr(from), static_cast<std::size_t>(count));
    m_text.replace(from, to - from, text);
    // The caret lands after the inserted text. Replacing 2 characters at 3 with "xyz" leaves
    // SelStart at 6.
    m_sel_start = start + static_cast<int>(platform::text::char_count(text));
    m_sel_length = 0;
    changed(Aspect::text);
    // Replacing nothing with nothing raises no Change, though the text aspect is still reported.
    if (count > 0 || !text.empty())
        raise(Change);
}

void TextBox::delete_back()
{
    if (m_sel_length > 0) {
        replace(m_sel_start, m_sel_length, "");
        return;
    }
    if (m_sel_start == 0)
        return;
    int count = 1;
    // Backspace just after a CR LF pair removes both characters. With the caret at 5 after
    // "abc\r\n", characters 3 and 4 go.
    if (m_sel_start >= 2 && platform::text::char_substr(m_text, static_cast<std::size_t>(m_sel_start - 2), 2) == "\r\n")
        count = 2;
    replace(m_sel_start - count, count, "");
}

void TextBox::delete_forward()
{
    if (m_sel_length > 0) {
        replace(m_sel_start, m_sel_length, "");
        return;
    }
    if (m_sel_start >= length())
        return;
    // Delete in front of CR LF removes the pair as one line break.
    int count = platform::text::char_substr(m_text, static_cast<std::size_t>(m_sel_start), 2) == "\r\n" ? 2 : 1;
    replace(m_sel_start, count, "");
}

void TextBox::typed(int character)
{
    // Copy and cut work in a locked box too; cut removes the text only when the box is unlocked.
    if (character == ctrl_c || character == ctrl_x) {
        if (m_sel_length > 0)
            clipboard::set_text(SelText());
        if (character == ctrl_x && !m_locked && m_sel_length > 0)
            replace(m_sel_start, m_sel_length, "");
        return;
    }
    if (character == ctrl_a) {
        // Select-all is allowed in a locked box.
        m_sel_start = 0;
        m_sel_length = length();
        changed(Aspect::selection);
        return;
    }
    if (m_locked)
        return;
    if (character == ctrl_v) {
        replace(m_sel_start, m_sel_length, clipboard::text());
        return;
    }
    // Backspace arrives here as a typed character code, not through key_pressed.
    if (character == key::Backspace) {
        delete_back();
        return;
    }
    std::string text;
    // Enter inserts CR LF only in a multi-line box; a single-line box ignores it.
    if (character == key::Enter) {
        if (!m_multi_line)
            return;
        text = "\r\n";
    } else if (character >= 32 && character != 127) {
        platform::text::append_utf8(text, static_cast<char32_t>(character));
    } else {
        return;
    }
    int added = static_cast<int>(platform::text::char_count(text));
    // The limit counts the text after the selection is replaced. With a limit of 5 and 5
    // characters, typing replaces 1 selected character but is refused when nothing is selected.
    // Paste and set_Text skip this check.
    if (m_max_length > 0 && length() - m_sel_length + added > m_max_length)
        return;
    replace(m_sel_start, m_sel_length, text);
}

void TextBox::key_pressed(KeyStroke stroke)
{
    switch (stroke.key) {
    case key::Delete:
        if (!m_locked)
            delete_forward();
        return;
    case key::Left:
        // With a selection, Left collapses it to its start and Right to its end. Otherwise the
        // caret moves one character within 0..length, so the arrows step through CR and LF one at
        // a time.
        m_sel_start = m_sel_length > 0 ? m_sel_start : std::max(0, m_sel_start - 1);
        break;
    case key::Right:
        m_sel_start = m_sel_length > 0 ? m_sel_start + m_sel_length : std::min(length(), m_sel_start + 1);
        break;
    case key::Home:
        m_sel_start = 0;
        break;
    case key::End:
        m_sel_start = length();
        break;
    default:
        // Other keys leave the selection untouched and report nothing.
        return;
    }
    m_sel_length = 0;
    changed(Aspect::selection);
}

void TextBox::set_Locked(bool on)
{
    m_locked = on;
    changed(Aspect::style);
}

void TextBox::set_MultiLine(bool on)
{
    m_multi_line = on;
    changed(Aspect::style);
}

void TextBox::set_ScrollBars(int bars)
{
    m_scroll_bars = bars;
    changed(Aspect::style);
}

void TextBox::set_MaxLength(int count)
{
    if (count < 0)
        throw Error(error_number::invalid_property);
    // No aspect is reported, and existing text longer than the new limit is left as it is.
    m_max_length = count;
}

void TextBox::set_HideSelection(bool on)
{
    m_hide_selection = on;
    changed(Aspect::style);
}

namespace {

// MultiLine, ScrollBars and HideSelection are listed with a reader only.
constexpr Property<TextBox> k_properties[] = {
    { "Text", read<&TextBox::Text>, write<&TextBox::set_Text> },
    { "SelStart", read<&TextBox::SelStart>, write<&TextBox::set_SelStart> },
    { "SelLength", read<&TextBox::SelLength>, write<&TextBox::set_SelLength> },
    { "SelText", read<&TextBox::SelText>, write<&TextBox::set_SelText> },
    { "Locked", read<&TextBox::Locked>, write<&TextBox::set_Locked> },
    { "MultiLine", read<&TextBox::MultiLine> },
    { "ScrollBars", read<&TextBox::ScrollBars> },
    { "MaxLength", read<&TextBox::MaxLength>, write<&TextBox::set_MaxLength> },
    { "HideSelection", read<&TextBox::HideSelection> },
};

}  // namespace

Value TextBox::get(std::string_view property) const
{
    if (auto value = get_property(k_properties, *this, property))
        return *value;
    return Control::get(property);
}

void TextBox::set(std::string_view property, const Value& value)
{
    if (!set_property(k_properties, *this, property, value))
        Control::set(property, value);
}

}  // namespace platform::forms
