#pragma once

#include <cstdint>

// The status codes that in-process servers return across their boundary.
namespace platform::com {

using HResult = std::int32_t;

namespace hresult {
inline constexpr HResult s_ok = 0;
inline constexpr HResult s_false = 1;
inline constexpr HResult e_fail = static_cast<HResult>(0x80004005);
inline constexpr HResult class_e_classnotavailable = static_cast<HResult>(0x80040111);
inline constexpr HResult selfreg_e_class = static_cast<HResult>(0x80040201);
}  // namespace hresult

inline bool succeeded(HResult result)
{
    return result >= 0;
}

}  // namespace platform::com
