/*
 * Finds how many bytes two texts share at their start and at their end. common_prefix and
 * common_suffix compare 256 bytes at a time with memcmp, then finish byte by byte.
 * differing_middle limits the suffix to what the prefix leaves of the shorter text, then moves
 * both counts back to UTF-8 character starts.
 */
#include "platform/text/DifferingMiddle.h"

#include <algorithm>
#include <cstring>

namespace platform::text {

namespace {

constexpr std::size_t block = 256;

bool is_continuation(std::string_view s, std::size_t at)
{
    // A position at the end of the text counts as a boundary.
    return at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;
}

}  // namespace

std::size_t common_prefix(std::string_view a, std::string_view b)
{
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t at = 0;
    // A block that differs is left to the byte loop, which finds the exact first differing byte.
    while (at + block <= limit && std::memcmp(a.data() + at, b.data() + at, block) == 0)
        at += block;
    while (at < limit && a[at] == b[at])
        ++at;
    return at;
}

std::size_t common_suffix(std::string_view a, std::string_view b, std::size_t limit)
{
    const char* a_end = a.data() + a.size();
    const char* b_end = b.data() + b.size();
    std::size_t length = 0;
    while (length + block <= limit && std::memcmp(a_end - length - block, b_end - length - block, block) == 0)
        length += block;
    while (length < limit && a_end[-1 - static_cast<std::ptrdiff_t>(length)] == b_end[-1 - static_cast<std::ptrdiff_t>(length)])
        ++length;
    return length;
}

DifferingMiddle differing_middle(std::string_view before, std::string_view after)
{
    std::size_t prefix = common_prefix(before, after);
    // A character whose last bytes differ belongs to the middle: a valid
    // sequence starts at a byte that is not a continuation byte.
    while (prefix > 0 && (is_continuation(before, prefix) || is_continuation(after, prefix)))
        --prefix;
    // Without subtracting the prefix, "ab" against "abab" would share a prefix of 2 and also a
    // suffix of 2, counting the same bytes twice; the limit here is 0.
    std::size_t suffix = common_suffix(before, after, std::min(before.size(), after.size()) - prefix);
    // Checking only before is enough, because the suffix bytes are the same in both texts.
    while (suffix > 0 && is_continuation(before, before.size() - suffix))
        --suffix;
    return {prefix, suffix};
}

}  // namespace platform::text
