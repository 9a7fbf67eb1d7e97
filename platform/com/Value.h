#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform::com {

// An argument or result of a dispatch call: empty, a Boolean (True reads as
// -1 where a number is wanted), a 32-bit whole number, a double or a string.
using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string>;

}  // namespace platform::com
