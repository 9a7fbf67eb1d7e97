#include "platform/richtext/RichTextFormat.h"

#include "platform/encoding/Charset.h"
#include "platform/text/HexDigit.h"
#include "platform/text/Utf8.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

namespace platform::richtext {

namespace {

// The Windows-1252 byte of a character above 127, or 0 when the code page lacks it.
unsigned char windows_1252_byte(char32_t c)
{
    // Builds the reverse table once by decoding each byte 0x80 to 0xFF and keying its first
    // character; if two bytes decode to the same character, the higher byte is kept.
    static const std::map<char32_t, unsigned char> bytes = [] {
        std::map<char32_t, unsigned char> result;
        for (int b = 0x80; b <= 0xFF; ++b) {
            std::string decoded = encoding::decode_utf8(std::string(1, static_cast<char>(b)));
            std::size_t pos = 0;
            result[text::decode_at(decoded, pos)] = static_cast<unsigned char>(b);
        }
        return result;
    }();
    auto found = bytes.find(c);
    // 0 can mean not found because every byte stored in the table is 0x80 or above.
    return found == bytes.end() ? 0 : found->second;
}

void append_hex_escape(std::string& out, unsigned char b)
{
    char hex[8];
    // Writes four characters such as \'0a for a line feed; the buffer holds them and the
    // terminating zero.
    std::snprintf(hex, sizeof hex, "\\'%02x", b);
    out += hex;
}

void append_unicode_escape(std::string& out, char32_t c)
{
    auto unit = [&](unsigned value) {
        // Rich Text Format writes 16-bit units as signed numbers.
        int number = value > 32767 ? static_cast<int>(value) - 65536 : static_cast<int>(value);
        out += "\\u" + std::to_string(number) + "?";
    };
    if (c > 0xFFFF) {
        char32_t v = c - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
    } else {
        unit(c);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::string read()
    {
        // The bottom state stands for text outside any group; an unmatched '}' never pops it.
        std::vector<State> stack{State{}};
        while (m_pos < m_bytes.size()) {
            char c = m_bytes[m_pos];
            if (c == '{') {
                ++m_pos;
                stack.push_back(stack.back());
                stack.back().group_start = true;
                continue;
            }
            if (c == '}') {
                ++m_pos;
                if (stack.size() > 1)
                    stack.pop_back();
                continue;
            }
            State& state = stack.back();
            // The first thing read in a group clears group_start, so \* and destination words
            // count only when they open the group.
            bool first_in_group = state.group_start;
            state.group_start = false;
            // Raw line breaks are layout in the file, not text; only \par or an escaped line break
            // adds one.
            if (c == '\r' || c == '\n') {
                ++m_pos;
                continue;
            }
            if (c != '\\') {
                ++m_pos;
                if (state.skip_fallback > 0)
                    --state.skip_fallback;
                else if (!state.skipping)
                    append_byte(static_cast<unsigned char>(c));
                continue;
            }
            control(state, first_in_group);
        }
        // A document ending in \par, as to_rich_text writes it, loses that paragraph's CR LF,
        // which is the last two bytes of m_text.
        if (m_last_was_par)
            m_text.resize(m_text.size() - 2);
        return m_text;
    }

private:
    struct State {
        bool skipping = false;     // inside a destination whose text is not content
        bool group_start = false;  // nothing read yet in this group
        int fallback_count = 1;    // characters after \uN that stand in for it
        int skip_fallback = 0;
    };

    // Reads one control sequence from its backslash: a \'hh byte, a control symbol, or a control
    // word with an optional signed number and the one space that ends it.
    void control(State& state, bool first_in_group)
    {
        ++m_pos;  // the backslash
        if (m_pos >= m_bytes.size())
            return;
        char c = m_bytes[m_pos];
        if (c == '\'') {
            unsigned value = 0;
            int digits = 0;
            ++m_pos;
            // At most two hex digits are taken: \' followed by 4 and a non-digit gives byte 0x04,
            // and a bare \' gives byte 0.
            while (digits < 2 && m_pos < m_bytes.size() && text::is_hex_digit(m_bytes[m_pos])) {
                value = value * 16 + static_cast<unsigned>(text::hex_digit_value(m_bytes[m_pos]));
                ++m_pos;
                ++digits;
            }
            // The byte counts as a fallback character when one is due, just as a plain byte would.
            emit_byte(state, static_cast<unsigned char>(value));
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_pos;
            // \* marks the whole group as a destination to skip, but only when it opens the group.
            if (c == '*' && first_in_group)
                state.skipping = true;
            else if (c == '\\' || c == '{' || c == '}')
                emit_byte(state, static_cast<unsigned char>(c));
            else if (c == '~')
                emit_char(state, 0xA0);
            else if (c == '\r' || c == '\n')
                emit_par(state);
            return;
        }
        std::size_t start = m_pos;
        while (m_pos < m_bytes.size() && std::isalpha(static_cast<unsigned char>(m_bytes[m_pos])))
            ++m_pos;
        std::string word(m_bytes.substr(start, m_pos - start));
        bool has_number = false;
        long number = 0;
        bool negative = false;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_bytes.size() && std::isdigit(static_cast<unsigned char>(m_bytes[m_pos]))) {
            // Stops growing past a million so long digit runs cannot overflow; the remaining
            // digits are still consumed.
            if (number < 1000000)
                number = number * 10 + (m_bytes[m_pos] - '0');
            has_number = true;
            ++m_pos;
        }
        if (negative)
            number = -number;
        // One space after a control word is its delimiter, not text.
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ')
            ++m_pos;

        // A listed destination that opens its group hides the whole group, such as the font table
        // that to_rich_text writes.
        if (first_in_group && is_destination(word)) {
            state.skipping = true;
        } else if (word == "par") {
            emit_par(state);
        } else if (word == "tab") {
            emit_char(state, '\t');
        } else if (word == "uc" && has_number) {
            state.fallback_count = static_cast<int>(number);
        } else if (word == "u" && has_number) {
            emit_unit(state, static_cast<unsigned>(number < 0 ? number + 65536 : number) & 0xFFFF);
            state.skip_fallback = state.fallback_count;
        }
    }

    static bool is_destination(const std::string& word)
    {
        static const char* const destinations[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer", "object"};
        for (const char* destination : destinations) {
            if (word == destination)
                return true;
        }
        return false;
    }

    void emit_byte(State& state, unsigned char b)
    {
        if (state.skip_fallback > 0) {
            --state.skip_fallback;
            return;
        }
        if (!state.skipping)
            append_byte(b);
    }

    void emit_char(State& state, char32_t c)
    {
        if (state.skipping)
            return;
        text::append_utf8(m_text, c);
        m_last_was_par = false;
    }

    void emit_par(State& state)
    {
        if (state.skipping)
            return;
        m_text += "\r\n";
        m_last_was_par = true;
    }

    void emit_unit(State& state, unsigned unit)
    {
        if (state.skipping)
            return;
        // A high surrogate is held until the next unit arrives; a low half without a held high
        // half becomes U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            m_high_surrogate = unit;
            return;
        }
        char32_t c = unit;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            c = m_high_surrogate ? 0x10000 + ((m_high_surrogate - 0xD800) << 10) + (unit - 0xDC00) : 0xFFFD;
        m_high_surrogate = 0;
        emit_char(state, c);
    }

    // A text byte above 127 is a Windows-1252 character, as the header's code page says.
    void append_byte(unsigned char b)
    {
        if (b < 0x80)
            m_text += static_cast<char>(b);
        else
            m_text += encoding::decode_utf8(std::string(1, static_cast<char>(b)));
        m_last_was_par = false;
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    std::string m_text;
    unsigned m_high_surrogate = 0;
    bool m_last_was_par = false;
};

}  // namespace

std::string to_rich_text(std::string_view text)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
                      "\\viewkind4\\uc1\\pard\\lang1033\\f0\\fs17 ";
    for (std::size_t pos = 0; pos < text.size();) {
        // Only a CR LF pair becomes \par; a lone CR or LF falls to the control branch as \'0d or
        // \'0a, and Reader appends that byte as text.
        if (text.compare(pos, 2, "\r\n") == 0) {
            out += "\\par\r\n";
            pos += 2;
            continue;
        }
        // decode_at returns the character at pos and moves pos past it.
        char32_t c = text::decode_at(text, pos);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (c < 0x20 || c == 0x7F) {
            append_hex_escape(out, static_cast<unsigned char>(c));
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (unsigned char b = windows_1252_byte(c)) {
            append_hex_escape(out, b);
        } else {
            append_unicode_escape(out, c);
        }
    }
    // The closing \par ends the paragraph; Reader removes its CR LF again on reading.
    out += "\r\n\\par }\r\n";
    return out;
}

bool is_rich_text(std::string_view bytes)
{
    // Only the first five bytes are compared, and a shorter input never equals them.
    return bytes.substr(0, 5) == "{\\rtf";
}

std::string from_rich_text(std::string_view bytes)
{
    return Reader(bytes).read();
}

}  // namespace platform::richtext
