/*
 * Decodes HTML character references the way browsers read them, and escapes text the way the
 * editor writes it. decode_one reads a single reference at an ampersand and reports how many bytes
 * it took. append_decoded and raw_offset walk raw text with it, one to decode and one to map a
 * count of decoded characters back to a byte offset. The remaining functions replace nulls,
 * normalize names, close references that end a text, and escape new text for content or
 * attributes.
 */
#include "platform/dhtml/CharacterReferences.h"

#include "platform/dhtml/NamedCharacterReferences.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/HexDigit.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cstring>

namespace platform::dhtml {

namespace {

bool is_alpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_alnum(char c)
{
    return is_alpha(c) || is_digit(c);
}

const NamedCharacterReference* find_reference(std::string_view name)
{
    // lower_bound needs the table sorted by name. Semicolon names are looked up with their ';' and
    // legacy names without it.
    auto references = named_character_references();
    auto it = std::lower_bound(references.begin(), references.end(), name,
                               [](const NamedCharacterReference& r, std::string_view n) { return r.name < n; });
    if (it != references.end() && it->name == name)
        return &*it;
    return nullptr;
}

// Code points 0x80 to 0x9F in a numeric reference mean the Windows-1252 characters.
constexpr char32_t k_windows_1252[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

char32_t numeric_character(unsigned long long value)
{
    // Zero, values past U+10FFFF and surrogate halves all read as U+FFFD.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F)
        return k_windows_1252[value - 0x80];
    return static_cast<char32_t>(value);
}

// Decodes the reference that starts at raw[pos] == '&'. Returns the bytes consumed,
// 0 when the ampersand starts no reference.
std::size_t decode_one(std::string& out, std::string_view raw, std::size_t pos, ReferenceContext context)
{
    std::size_t p = pos + 1;
    if (p < raw.size() && raw[p] == '#') {
        ++p;
        bool hex = p < raw.size() && (raw[p] == 'x' || raw[p] == 'X');
        if (hex)
            ++p;
        std::size_t digits_start = p;
        unsigned long long value = 0;
        while (p < raw.size()) {
            int digit = hex ? text::hex_digit_value(raw[p]) : (is_digit(raw[p]) ? raw[p] - '0' : -1);
            if (digit < 0)
                break;
            // Accumulation stops once the value passes 0x10FFFF, so long digit runs cannot
            // overflow. "&#9999999999;" stops above the limit and yields U+FFFD.
            if (value <= 0x10FFFF)
                value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
            ++p;
        }
        // "&#" or "&#x" with no digits starts no reference, so the ampersand stays literal.
        if (p == digits_start)
            return 0;
        // The semicolon is optional: "&#65x" takes 4 bytes and leaves "x".
        if (p < raw.size() && raw[p] == ';')
            ++p;
        text::append_utf8(out, numeric_character(value));
        return p - pos;
    }
    std::size_t run_end = p;
    // The name run is capped at 32 characters.
    while (run_end < raw.size() && run_end - p < 32 && is_alnum(raw[run_end]))
        ++run_end;
    if (run_end == p)
        return 0;
    if (run_end < raw.size() && raw[run_end] == ';') {
        if (const NamedCharacterReference* reference = find_reference(raw.substr(p, run_end + 1 - p))) {
            out.append(reference->characters);
            return run_end + 1 - pos;
        }
    }
    // Legacy names without a semicolon: the longest that matches.
    for (std::size_t length = std::min<std::size_t>(run_end - p, 6); length >= 2; --length) {
        const NamedCharacterReference* reference = find_reference(raw.substr(p, length));
        if (!reference)
            continue;
        std::size_t after = p + length;
        // In an attribute, "&amp=1" or "&ampx" stays as written and returns 0.
        if (context == ReferenceContext::attribute && after < raw.size() &&
            (is_alnum(raw[after]) || raw[after] == '='))
            return 0;
        out.append(reference->characters);
        return after - pos;
    }
    return 0;
}

}  // namespace

void append_decoded(std::string& out, std::string_view raw, ReferenceContext context)
{
    std::size_t pos = 0;
    while (pos < raw.size()) {
        // memchr finds the next ampersand, so each run of plain text is copied in one append.
        const void* hit = std::memchr(raw.data() + pos, '&', raw.size() - pos);
        if (!hit) {
            out.append(raw.substr(pos));
            return;
        }
        std::size_t amp = static_cast<std::size_t>(static_cast<const char*>(hit) - raw.data());
        out.append(raw.substr(pos, amp - pos));
        std::size_t used = decode_one(out, raw, amp, context);
        if (used == 0) {
            // An ampersand that starts no reference is copied as itself, and scanning resumes just
            // after it.
            out.push_back('&');
            pos = amp + 1;
        } else {
            pos = amp + used;
        }
    }
}

std::size_t raw_offset(std::string_view raw, std::size_t characters, ReferenceContext context)
{
    std::size_t pos = 0;
    std::size_t count = 0;
    while (count < characters && pos < raw.size()) {
        if (raw[pos] == '&') {
            std::string decoded;
            if (std::size_t used = decode_one(decoded, raw, pos, context)) {
                // A reference counts as every character it decodes to. For "a&lt;b" with
                // characters 2, "a" counts 1, "&lt;" brings it to 2, and the result is offset 5.
                count += text::char_count(decoded);
                if (count > characters)
                    return std::string_view::npos;
                pos += used;
                continue;
            }
        }
        // Advances pos over one whole UTF-8 character, so a multi-byte character counts once.
        text::decode_at(raw, pos);
        ++count;
    }
    return count == characters ? pos : std::string_view::npos;
}

std::string with_nulls_replaced(std::string text)
{
    // Without a null, the moved-in string is returned as it is, with no copy.
    if (text.find('\0') == std::string::npos)
        return text;
    std::string out;
    // Each null grows by two bytes, so the extra 8 bytes cover up to four before a reallocation.
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\0')
            out += "\xEF\xBF\xBD";
        else
            out.push_back(c);
    }
    return out;
}

std::string normalized_name(std::string_view name)
{
    return with_nulls_replaced(text::ascii_lower(name));
}

std::string decode_references(std::string_view raw, ReferenceContext context)
{
    std::string out;
    out.reserve(raw.size());
    append_decoded(out, raw, context);
    return out;
}

void append_closed_reference(std::string& out, std::string_view tail)
{
    std::string characters;
    std::size_t used = decode_one(characters, tail, 0, ReferenceContext::text);
    if (used == 0) {
        // With no reference to close, the ampersand itself is escaped and the rest follows
        // unchanged, so "&am" becomes "&amp;am".
        out += "&amp;";
        out.append(tail.substr(1));
        return;
    }
    out.append(tail.substr(0, used));
    // A legacy reference taken without its semicolon gets one, so "&gtBAR" becomes "&gt;BAR" and
    // "&#9" becomes "&#9;".
    if (tail[used - 1] != ';')
        out.push_back(';');
    out.append(tail.substr(used));
}

void append_escaped_text(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            out += "&nbsp;";
            ++i;
        } else
            out.push_back(c);
    }
}

std::string text_as_html(std::string_view text)
{
    std::string html;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A CR directly followed by LF counts as one line end and makes one <BR>.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            html += "<BR>";
            continue;
        }
        std::size_t next = text.find_first_of("\r\n", i);
        std::size_t end = next == std::string_view::npos ? text.size() : next;
        append_escaped_text(html, text.substr(i, end - i));
        // Setting i to end - 1 lets the loop's increment land on the line end, or past the text's
        // end.
        i = end - 1;
    }
    return html;
}

void append_escaped_attribute(std::string& out, std::string_view value)
{
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        // In an attribute '<' is left as is, and the double quote is escaped instead, since it
        // would close the value.
        if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '\xC2' && i + 1 < value.size() && value[i + 1] == '\xA0') {
            out += "&nbsp;";
            ++i;
        } else
            out.push_back(c);
    }
}

}  // namespace platform::dhtml
