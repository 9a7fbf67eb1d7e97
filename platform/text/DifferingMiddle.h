#pragma once

#include <cstddef>
#include <string_view>

namespace platform::text {

// Where two texts differ: they share their first `prefix` bytes and their last
// `suffix` bytes, which never overlap, and both ends fall on character
// boundaries, so each part of either text decodes alone as it does in place.
struct DifferingMiddle {
    std::size_t prefix;
    std::size_t suffix;
};

// The length of the start two texts share, and of the end they share (at most
// limit bytes), compared a block at a time, in bytes.
std::size_t common_prefix(std::string_view a, std::string_view b);
std::size_t common_suffix(std::string_view a, std::string_view b, std::size_t limit);

// Compares a block at a time; equal texts give a prefix of their whole length.
DifferingMiddle differing_middle(std::string_view before, std::string_view after);

}  // namespace platform::text
