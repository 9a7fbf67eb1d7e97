/*
 * Holds UTF-8 text in a gap buffer: m_buffer keeps the text before the gap, a run of unused bytes,
 * and then the text after it, and logical byte positions skip the gap. Callers count in
 * characters, so locate turns a character index into a logical offset by walking UTF-8 from the
 * nearest known anchor and remembers the result as the mark. replace moves the gap to the edit and
 * fills it, keeping m_chars, m_gap_chars and the mark in step. find_ignoring_case first makes the
 * searched range contiguous, then uses a byte scan for plain ASCII needles or a case-folded
 * character walk otherwise, and records the hit so that a following substr or replace of the same
 * range skips the walk.
 */
#include "platform/richtext/TextBuffer.h"

#include "platform/text/AsciiCase.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::richtext {

namespace {

// Spare bytes left for insertions when a text is assigned; reserve_gap grows the gap for bigger
// inserts.
constexpr std::size_t initial_gap = 4096;

bool is_continuation(unsigned char b)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; the walks skip them to reach the next
    // character start.
    return (b & 0xC0) == 0x80;
}

// The first of two bytes from data on (both the same for a byte without letter case).
const char* find_either(const char* data, const char* end, char a, char b)
{
    if (a == b)
        return static_cast<const char*>(std::memchr(data, a, static_cast<std::size_t>(end - data)));
    // Works in 4096-byte windows. The search for b stops at a's first hit, so the earlier of the
    // two is returned without scanning far past it.
    constexpr std::ptrdiff_t window = 4096;
    while (data < end) {
        std::size_t size = static_cast<std::size_t>(std::min(window, end - data));
        const char* first = static_cast<const char*>(std::memchr(data, a, size));
        const char* second = static_cast<const char*>(std::memchr(data, b, first ? static_cast<std::size_t>(first - data) : size));
        // A b found before a's first hit comes earlier; otherwise a's hit, if any, is the first in
        // this window.
        if (second)
            return second;
        if (first)
            return first;
        data += size;
    }
    return nullptr;
}

// Sixteen bytes compared at once (SSE2 on x86-64, NEON on ARM).
typedef signed char Bytes __attribute__((vector_size(16)));

Bytes splat(char c)
{
    Bytes bytes;
    for (int lane = 0; lane < 16; ++lane)
        bytes[lane] = static_cast<signed char>(c);
    return bytes;
}

// One bit for each lane that is set, the first lane lowest.
std::uint64_t lane_bits(Bytes bytes)
{
#if defined(__SSE2__)
    // movemask collects each lane's top bit, and comparison lanes are all ones or all zeros, so
    // the result matches the loop below.
    return static_cast<std::uint16_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(bytes)));
#else
    std::uint64_t bits = 0;
    for (int lane = 0; lane < 16; ++lane)
        bits |= static_cast<std::uint64_t>(bytes[lane] != 0) << lane;
    return bits;
#endif
}

// The first place of a byte in either of its cases.
std::optional<std::size_t> find_byte(std::string_view text, char lower, char upper)
{
    const char* hit = find_either(text.data(), text.data() + text.size(), lower, upper);
    if (!hit)
        return std::nullopt;
    return static_cast<std::size_t>(hit - text.data());
}

// The first place where every byte of lower or of upper (the same length, two
// bytes or more) stands, each in either case. Sixty-four places are tested at a
// time for the first and the last byte, a letter with its case bit set (only its
// two cases then equal the lower one); only where both stand are the others
// compared.
std::optional<std::size_t> find_bytes(std::string_view text, const std::string& lower, const std::string& upper)
{
    const std::size_t length = lower.size();
    if (text.size() < length)
        return std::nullopt;
    const char* data = text.data();
    auto matches = [&](std::size_t at) {
        for (std::size_t i = 0; i < length; ++i) {
            if (data[at + i] != lower[i] && data[at + i] != upper[i])
                return false;
        }
        return true;
    };
    // OR-ing 0x20 makes both cases equal the lower one, for example 'A' (0x41) | 0x20 = 'a'
    // (0x61); a byte without case gets a zero mask and must match exactly.
    auto case_bit = [](char lower_byte, char upper_byte) { return splat(lower_byte == upper_byte ? 0 : 0x20); };
    const Bytes first = splat(lower.front()), first_case = case_bit(lower.front(), upper.front());
    const Bytes last = splat(lower.back()), last_case = case_bit(lower.back(), upper.back());
    auto candidates = [&](std::size_t at) {
        Bytes head;
        Bytes tail;
        // Reads 16 bytes at at and at at + length - 1; the bound at + 64 <= places keeps the last
        // read, which ends at at + 63 + length, within the text.
        std::memcpy(&head, data + at, 16);
        std::memcpy(&tail, data + at + length - 1, 16);
        // Vector == sets every lane that is equal, so & keeps only the places where both the first
        // and the last byte fit.
        return ((head | first_case) == first) & ((tail | last_case) == last);
    };
    const std::size_t places = text.size() - length + 1;
    std::size_t at = 0;
    for (; at + 64 <= places; at += 64) {
        // Four 16-lane masks make one 64-bit mask, with place at in bit 0.
        std::uint64_t found = lane_bits(candidates(at)) | lane_bits(candidates(at + 16)) << 16
            | lane_bits(candidates(at + 32)) << 32 | lane_bits(candidates(at + 48)) << 48;
        // Candidates are tried from the lowest bit up, clearing each in turn, so the earliest full
        // match is returned.
        for (; found != 0; found &= found - 1) {
            std::size_t place = at + static_cast<std::size_t>(std::countr_zero(found));
            if (matches(place))
                return place;
        }
    }
    // Places after the last full block of 64 are checked one by one.
    for (; at < places; ++at) {
        if (matches(at))
            return at;
    }
    return std::nullopt;
}

// ASCII characters that some character beyond ASCII folds to. A needle made of
// other ASCII characters only can be compared byte by byte.
const std::array<bool, 128>& ascii_fold_targets()
{
    // Built once from every character 0x80 to 0xFFFF; a needle holding such a target takes the
    // character walk, because a byte scan would miss the non-ASCII text that folds to it.
    static const std::array<bool, 128> targets = [] {
        std::array<bool, 128> result{};
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            char32_t folded = text::fold_case(c);
            if (folded < 0x80)
                result[folded] = true;
        }
        return result;
    }();
    return targets;
}

}  // namespace

TextBuffer::TextBuffer(std::string_view text)
{
    assign(text);
}

void TextBuffer::assign(std::string_view text)
{
    assign(text, text::valid_utf8_char_count(text));
}

void TextBuffer::assign(std::string_view text, std::size_t characters)
{
    // The gap goes before the text, so no character lies before it and m_gap_chars is 0.
    m_buffer.assign(initial_gap, '\0');
    m_buffer.append(text);
    m_gap_begin = 0;
    m_gap_end = initial_gap;
    m_gap_chars = 0;
    m_chars = characters;
    // The mark and the last hit pointed into the old text, so both are reset.
    remember(0, 0);
    m_hit.reset();
}

void TextBuffer::assign(std::string&& text, std::size_t characters)
{
    // The gap goes at the end, where the storage usually has room for it.
    m_buffer = std::move(text);
    m_gap_begin = m_buffer.size();
    m_buffer.append(initial_gap, '\0');
    m_gap_end = m_buffer.size();
    // The gap follows all the text, so every character lies before it.
    m_gap_chars = characters;
    m_chars = characters;
    remember(0, 0);
    m_hit.reset();
}

std::string TextBuffer::text() const
{
    return bytes(0, byte_size());
}

std::string TextBuffer::bytes(std::size_t begin, std::size_t end) const
{
    std::string out;
    out.reserve(end - begin);
    // The range may lie before the gap, after it, or across it; any part at or past m_gap_begin is
    // read gap_size bytes further on.
    if (begin < m_gap_begin)
        out.append(m_buffer, begin, std::min(end, m_gap_begin) - begin);
    if (end > m_gap_begin) {
        std::size_t from = std::max(begin, m_gap_begin);
        out.append(m_buffer, from + gap_size(), end - from);
    }
    return out;
}

std::string TextBuffer::release()
{
    // With the gap at the end, the text is the leading bytes, so cutting off the gap yields the
    // text without a copy.
    move_gap(byte_size(), m_chars);
    m_buffer.resize(m_gap_begin);
    std::string text = std::move(m_buffer);
    assign(std::string_view());
    return text;
}

std::string_view TextBuffer::contiguous()
{
    // Moves the gap to the end that needs fewer bytes moved: to 0 when the text before it is no
    // longer than the text after it.
    if (m_gap_begin <= byte_size() - m_gap_begin)
        move_gap(0, 0);
    else
        move_gap(byte_size(), m_chars);
    return m_gap_begin == 0 ? std::string_view(m_buffer).substr(m_gap_end)
                            : std::string_view(m_buffer).substr(0, m_gap_begin);
}

unsigned char TextBuffer::byte_at(std::size_t logical) const
{
    return static_cast<unsigned char>(m_buffer[logical < m_gap_begin ? logical : logical + gap_size()]);
}

std::size_t TextBuffer::walk_forward(std::size_t logical, std::size_t chars) const
{
    // A character never straddles the gap: the text before it and the text
    // after it are walked each in one piece.
    auto walk = [&](const char* piece, std::size_t end) {
        while (chars > 0 && logical < end) {
            ++logical;
            while (logical < end && is_continuation(static_cast<unsigned char>(piece[logical])))
                ++logical;
            --chars;
        }
    };
    if (logical < m_gap_begin)
        walk(m_buffer.data(), m_gap_begin);
    // Continues past the gap from the same logical position; piece is shifted by gap_size so
    // piece[logical] reads the byte after the gap.
    walk(m_buffer.data() + gap_size(), byte_size());
    return logical;
}

std::size_t TextBuffer::walk_backward(std::size_t logical, std::size_t chars) const
{
    // Stops at 0 when more characters are asked for than lie before; each step backs over
    // continuation bytes to a character start.
    while (chars > 0 && logical > 0) {
        --logical;
        while (logical > 0 && is_continuation(byte_at(logical)))
            --logical;
        --chars;
    }
    return logical;
}

void TextBuffer::remember(std::size_t char_index, std::size_t logical) const
{
    // The mark pairs a character index with its logical byte offset, so a locate near it walks
    // only the difference.
    m_mark_chars = char_index;
    m_mark_bytes = logical;
}

std::size_t TextBuffer::locate(std::size_t char_index) const
{
    char_index = std::min(char_index, m_chars);
    // Loops ask again and again for the caret or the last hit.
    if (char_index == m_mark_chars)
        return m_mark_bytes;
    if (char_index == m_gap_chars)
        return m_gap_begin;
    if (char_index == m_chars)
        return byte_size();
    struct Anchor {
        std::size_t chars;
        std::size_t bytes;
    };
    // Picks the anchor nearest in characters, taking the earlier one on ties: in a 1000-character
    // text with the gap at 40 and the mark at 100, index 90 walks 10 characters back from the
    // mark.
    const Anchor anchors[] = {{0, 0}, {m_gap_chars, m_gap_begin}, {m_mark_chars, m_mark_bytes}, {m_chars, byte_size()}};
    const Anchor* best = &anchors[0];
    auto distance = [&](const Anchor& a) { return a.chars > char_index ? a.chars - char_index : char_index - a.chars; };
    for (const Anchor& anchor : anchors) {
        if (distance(anchor) < distance(*best))
            best = &anchor;
    }
    std::size_t logical = best->chars <= char_index ? walk_forward(best->bytes, char_index - best->chars)
                                                    : walk_backward(best->bytes, best->chars - char_index);
    remember(char_index, logical);
    return logical;
}

void TextBuffer::move_gap(std::size_t logical, std::size_t char_index)
{
    char* data = m_buffer.data();
    if (logical < m_gap_begin) {
        // Moving left, the count bytes just before the gap go to its far end in the same order;
        // memmove handles the overlap.
        std::size_t count = m_gap_begin - logical;
        std::memmove(data + m_gap_end - count, data + logical, count);
        m_gap_begin -= count;
        m_gap_end -= count;
    } else if (logical > m_gap_begin) {
        // Moving right, the count bytes just after the gap are pulled down to its start.
        std::size_t count = logical - m_gap_begin;
        std::memmove(data + m_gap_begin, data + m_gap_end, count);
        m_gap_begin += count;
        m_gap_end += count;
    }
    // The caller must pass the character index that belongs to logical; move_gap takes it as
    // given.
    m_gap_chars = char_index;
}

void TextBuffer::reserve_gap(std::size_t bytes)
{
    if (gap_size() >= bytes)
        return;
    // Grows by the need plus a quarter of the text (at least initial_gap), so 100 bytes into a
    // 40000-byte text make a 10100-byte gap.
    std::size_t new_gap = bytes + std::max(initial_gap, byte_size() / 4);
    std::string grown;
    grown.reserve(byte_size() + new_gap);
    grown.append(m_buffer, 0, m_gap_begin);
    grown.append(new_gap, '\0');
    grown.append(m_buffer, m_gap_end);
    m_buffer = std::move(grown);
    m_gap_end = m_gap_begin + new_gap;
}

std::size_t TextBuffer::end_of(std::size_t start, std::size_t begin, std::size_t count) const
{
    // Reuses the end byte of the last find when the same range is asked for, which spares the
    // walk.
    if (m_hit && m_hit->start == start && m_hit->length == count)
        return m_hit_end;
    return walk_forward(begin, count);
}

std::string TextBuffer::substr(std::size_t start, std::size_t count) const
{
    std::size_t begin = locate(start);
    return bytes(begin, end_of(start, begin, count));
}

std::size_t TextBuffer::replace(std::size_t start, std::size_t count, std::string_view text)
{
    start = std::min(start, m_chars);
    // A start past the end appends, and a count past the end stops at the end.
    count = std::min(count, m_chars - start);
    const std::size_t begin = locate(start);
    const std::size_t end = end_of(start, begin, count);
    const std::size_t added = text::valid_utf8_char_count(text);

    // The overwrite path needs equal byte counts but not equal character counts, so added may
    // differ from count here.
    if (end - begin == text.size() && (end <= m_gap_begin || begin >= m_gap_begin)) {
        // As many bytes as before, all on one side of the gap: overwrite in place.
        std::size_t at = begin < m_gap_begin ? begin : begin + gap_size();
        std::memcpy(m_buffer.data() + at, text.data(), text.size());
        // Replaced characters before the gap change how many characters precede it; text after the
        // gap leaves that count alone.
        if (begin < m_gap_begin)
            m_gap_chars = m_gap_chars + added - count;
    } else {
        move_gap(begin, start);
        // Widening the gap over the replaced bytes deletes them while the gap stays at begin.
        m_gap_end += end - begin;
        // reserve_gap may reallocate, so the buffer's data pointer is taken only after it.
        reserve_gap(text.size());
        std::memcpy(m_buffer.data() + m_gap_begin, text.data(), text.size());
        m_gap_begin += text.size();
        m_gap_chars = start + added;
    }
    m_chars = m_chars + added - count;
    // The mark is left just after the inserted text, where the caret goes next.
    remember(start + added, begin + text.size());
    // The cached hit end may no longer match the text, so the hit is dropped.
    m_hit.reset();
    return added;
}

const TextBuffer::Needle& TextBuffer::prepare(std::string_view needle)
{
    // Reuses the folded needle when the text is the same; an empty needle folds to nothing and is
    // therefore rebuilt each time.
    if (needle == m_needle.text && !m_needle.folded.empty())
        return m_needle;
    m_needle = Needle();
    m_needle.text = needle;
    bool bytes_only = true;
    for (std::size_t pos = 0; pos < needle.size();) {
        char32_t c = text::fold_case(text::decode_at(needle, pos));
        m_needle.folded.push_back(c);
        // The byte scan is allowed only when every folded character is ASCII and no other
        // character folds to it.
        bytes_only = bytes_only && c < 0x80 && !ascii_fold_targets()[c];
    }
    if (bytes_only) {
        for (char32_t c : m_needle.folded) {
            m_needle.lower += static_cast<char>(c);
            m_needle.upper += text::ascii_upper(static_cast<char>(c));
        }
    }
    return m_needle;
}

std::optional<TextBuffer::Match> TextBuffer::find_ignoring_case(std::string_view needle_text, std::size_t start, std::size_t end)
{
    const Needle& needle = prepare(needle_text);
    const std::size_t length = needle.folded.size();
    end = std::min(end, m_chars);
    // length counts folded characters, so a range shorter than that cannot hold a match, and an
    // empty needle never matches.
    if (length == 0 || start > end || end - start < length)
        return std::nullopt;

    // The text from start to end must lie in one piece: when the gap stands
    // inside it, the gap moves to its nearer end.
    const std::size_t begin = locate(start);
    const std::size_t stop = locate(end);
    // The smaller side is moved: with the gap at 30 in a range from 10 to 100, the gap goes back
    // to 10, moving 20 bytes.
    if (begin < m_gap_begin && m_gap_begin < stop) {
        if (m_gap_begin - begin <= stop - m_gap_begin)
            move_gap(begin, start);
        else
            move_gap(stop, end);
    }
    // A range ending by the gap start lies before it; otherwise, after any move, it lies wholly
    // after the gap.
    const char* const piece = stop <= m_gap_begin ? m_buffer.data() : m_buffer.data() + gap_size();
    const std::string_view rest(piece + begin, stop - begin);

    // A hit's characters are counted from the nearer end of what was searched.
    auto found = [&](std::size_t at, std::size_t bytes) {
        // Counting from the nearer end shortens the walk: a hit at byte 900 of 1000 counts only
        // the 100 bytes after it.
        std::size_t chars = at <= rest.size() / 2 ? start + text::valid_utf8_char_count(rest.substr(0, at))
                                                  : end - text::valid_utf8_char_count(rest.substr(at));
        remember(chars, begin + at);
        // The hit and its end byte let a substr or replace of exactly this range skip the walk.
        m_hit = Match{chars, length};
        m_hit_end = begin + at + bytes;
        return *m_hit;
    };

    if (!needle.lower.empty()) {
        // Only ASCII that nothing else folds to: compare single bytes.
        auto at = length == 1 ? find_byte(rest, needle.lower[0], needle.upper[0])
                              : find_bytes(rest, needle.lower, needle.upper);
        if (at)
            return found(*at, length);
        return std::nullopt;
    }

    for (std::size_t at = 0; at < rest.size();) {
        std::size_t pos = at;
        std::size_t i = 0;
        // Folds each text character and compares it with the next needle character; pos ends past
        // the last character matched.
        while (i < length && pos < rest.size() && text::fold_case(text::decode_at(rest, pos)) == needle.folded[i])
            ++i;
        if (i == length)
            return found(at, pos - at);
        // Advances at over one whole character, so a match can start only at a character start.
        text::decode_at(rest, at);
    }
    return std::nullopt;
}

}  // namespace platform::richtext
