#include "platform/text/Utf8.h"

#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <simdjson.h>

static_assert(std::endian::native == std::endian::little, "the ASCII fast path reads bytes in little-endian order");

namespace platform::text {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool is_continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at pos, or 0 when the bytes there are not one.
std::size_t valid_sequence_length(std::string_view s, std::size_t pos)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b0 = byte(pos);
    if (b0 < 0x80)
        return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0)
            low = 0xA0;
        if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (pos + length > s.size())
        return 0;
    unsigned char b1 = byte(pos + 1);
    if (b1 < low || b1 > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        unsigned char b = byte(pos + i);
        if (b < 0x80 || b > 0xBF)
            return 0;
    }
    return length;
}

// The number of bytes below 0x80 from pos on, up to limit of them: pages are
// mostly ASCII, so eight bytes are looked at a time.
std::size_t ascii_run(std::string_view s, std::size_t pos, std::size_t limit)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t end = pos + std::min(limit, s.size() - pos);
    std::size_t at = pos;
    while (at + 8 <= end) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        std::uint64_t high_bits = word & 0x8080808080808080ull;
        if (high_bits)
            return at - pos + static_cast<std::size_t>(std::countr_zero(high_bits)) / 8;
        at += 8;
    }
    while (at < end && bytes[at] < 0x80)
        ++at;
    return at - pos;
}

}  // namespace

char32_t decode_at(std::string_view s, std::size_t& pos)
{
    std::size_t length = valid_sequence_length(s, pos);
    auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    char32_t c;
    switch (length) {
    case 1: c = byte(pos); break;
    case 2: c = ((byte(pos) & 0x1F) << 6) | (byte(pos + 1) & 0x3F); break;
    case 3: c = ((byte(pos) & 0x0F) << 12) | ((byte(pos + 1) & 0x3F) << 6) | (byte(pos + 2) & 0x3F); break;
    case 4:
        c = ((byte(pos) & 0x07) << 18) | ((byte(pos + 1) & 0x3F) << 12) | ((byte(pos + 2) & 0x3F) << 6)
            | (byte(pos + 3) & 0x3F);
        break;
    default: pos += 1; return replacement;
    }
    pos += length;
    return c;
}

void append_utf8(std::string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t char_count(std::string_view s)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        std::size_t run = ascii_run(s, pos, s.size());
        count += run;
        pos += run;
        if (pos < s.size()) {
            decode_at(s, pos);
            ++count;
        }
    }
    return count;
}

std::size_t byte_offset(std::string_view s, std::size_t char_index)
{
    std::size_t pos = 0;
    while (char_index > 0 && pos < s.size()) {
        std::size_t run = ascii_run(s, pos, char_index);
        pos += run;
        char_index -= run;
        if (char_index > 0 && pos < s.size()) {
            decode_at(s, pos);
            --char_index;
        }
    }
    return pos;
}

std::size_t char_index(std::string_view s, std::size_t byte_offset)
{
    return char_count(s.substr(0, byte_offset));
}

std::string_view char_substr(std::string_view s, std::size_t start, std::size_t length)
{
    std::size_t begin = byte_offset(s, start);
    std::string_view rest = s.substr(begin);
    if (length == std::string_view::npos)
        return rest;
    return rest.substr(0, byte_offset(rest, length));
}

std::optional<std::size_t> valid_utf8_length(std::string_view s)
{
    // A piece is counted right after it is checked, while it is still in the
    // cache. It ends before a byte that starts a character, so a valid text is
    // cut into valid pieces; where four continuation bytes stand in a row (never
    // valid) the next piece starts with one, which is not valid either.
    constexpr std::size_t k_piece = 65536;
    std::size_t count = 0;
    while (!s.empty()) {
        std::size_t size = std::min(k_piece, s.size());
        for (int back = 0; back < 3 && size < s.size() && is_continuation(s[size]); ++back)
            --size;
        if (!is_valid_utf8(s.substr(0, size)))
            return std::nullopt;
        count += valid_utf8_char_count(s.substr(0, size));
        s.remove_prefix(size);
    }
    return count;
}

bool is_valid_utf8(std::string_view s)
{
    // A short text (a search text, a replacement) is read one character after
    // another: handing it to the vector validator would cost more.
    constexpr std::size_t k_short = 64;
    if (s.size() >= k_short)
        return simdjson::validate_utf8(s.data(), s.size());
    for (std::size_t pos = ascii_run(s, 0, s.size()); pos < s.size(); pos += ascii_run(s, pos, s.size())) {
        std::size_t length = valid_sequence_length(s, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

// Every byte but the continuation bytes (10xxxxxx, as signed bytes -128..-65)
// starts a character. They are counted sixty-four bytes a step, then eight.
std::size_t valid_utf8_char_count(std::string_view s)
{
    typedef signed char Bytes __attribute__((vector_size(16)));
    typedef std::uint64_t Words __attribute__((vector_size(16)));
    auto starts = [](const char* at) {
        Bytes bytes;
        std::memcpy(&bytes, at, sizeof bytes);
        return bytes > -65;  // true is -1
    };
    const char* data = s.data();
    const std::size_t size = s.size();
    std::size_t count = 0;
    std::size_t i = 0;
    while (size - i >= 64) {
        // Each lane adds at most 4 a step: 63 steps cannot overflow it.
        Bytes sums = {};
        for (std::size_t end = i + 64 * std::min<std::size_t>(63, (size - i) / 64); i < end; i += 64)
            sums -= starts(data + i) + starts(data + i + 16) + starts(data + i + 32) + starts(data + i + 48);
        const Words halves = reinterpret_cast<Words>(sums);
        for (int half = 0; half < 2; ++half) {
            std::uint64_t lanes = halves[half];
            lanes = (lanes & 0x00FF00FF00FF00FFull) + ((lanes >> 8) & 0x00FF00FF00FF00FFull);
            count += static_cast<std::size_t>((lanes * 0x0001000100010001ull) >> 48);
        }
    }
    for (; size - i >= 8; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        // A continuation byte's top bit is set and the one below it clear.
        std::uint64_t continuations = (word & ~(word << 1) & 0x8080808080808080ull) >> 7;
        count += 8 - static_cast<std::size_t>((continuations * 0x0101010101010101ull) >> 56);
    }
    for (; i < size; ++i)
        count += !is_continuation(data[i]);
    return count;
}

char32_t fold_case(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        bool odd_is_lower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (odd_is_lower)
            return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

std::string fold_case(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();)
        append_utf8(out, fold_case(decode_at(s, pos)));
    return out;
}

bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (fold_case(decode_at(a, i)) != fold_case(decode_at(b, j)))
            return false;
    }
    return i == a.size() && j == b.size();
}

std::optional<Occurrence> find_ignoring_case(std::string_view s, std::string_view word, std::size_t from)
{
    if (word.empty())
        return std::nullopt;
    // Only ASCII folds to ASCII: a word that starts with an ASCII character
    // starts only where that character stands, in either case.
    const bool ascii_first = static_cast<unsigned char>(word.front()) < 0x80;
    const char lower = ascii_lower(word.front());
    const char upper = ascii_upper(word.front());
    // Where that character stands next in either case, looked for again once passed.
    std::size_t next_lower = s.find(lower, from);
    std::size_t next_upper = s.find(upper, from);
    for (std::size_t at = from; at < s.size(); decode_at(s, at)) {
        if (ascii_first) {
            if (next_lower < at)
                next_lower = s.find(lower, at);
            if (next_upper < at)
                next_upper = s.find(upper, at);
            at = std::min(next_lower, next_upper);
            if (at == std::string_view::npos)
                return std::nullopt;
        }
        std::size_t in_s = at;
        bool same = true;
        for (std::size_t in_word = 0; same && in_word < word.size();) {
            if (in_s == s.size())
                same = false;
            else if (static_cast<unsigned char>(s[in_s] | word[in_word]) < 0x80)
                same = ascii_lower(s[in_s++]) == ascii_lower(word[in_word++]);
            else
                same = fold_case(decode_at(s, in_s)) == fold_case(decode_at(word, in_word));
        }
        if (same)
            return Occurrence{at, in_s - at};
    }
    return std::nullopt;
}

}  // namespace platform::text
