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

// Compares a block at a time; equal texts give a prefix of their whole length.
DifferingMiddle differing_middle(std::string_view before, std::string_view after);

}  // namespace platform::text
