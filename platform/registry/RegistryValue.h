#pragma once

#include <cstdint>
#include <string>

// One named value of a registry key.
namespace platform::registry {

// The value types, numbered as registry scripts write them in hex(N).
namespace value_type {
inline constexpr std::uint32_t none = 0;
inline constexpr std::uint32_t string = 1; // REG_SZ
inline constexpr std::uint32_t expand_string = 2; // REG_EXPAND_SZ
inline constexpr std::uint32_t binary = 3; // REG_BINARY
inline constexpr std::uint32_t dword = 4; // REG_DWORD
inline constexpr std::uint32_t multi_string = 7; // REG_MULTI_SZ
inline constexpr std::uint32_t qword = 11; // REG_QWORD
} // namespace value_type

// The three string types hold UTF-8 text in data (a multi-string its strings,
// each followed by '\0'); every other type holds its bytes as stored (a dword
// four bytes, little-endian).
struct RegistryValue {
    std::uint32_t type = value_type::string;
    std::string data;

    static RegistryValue text(std::string text) { return { value_type::string, std::move(text) }; }
    static RegistryValue number(std::uint32_t value);
    // The dword's number (0 when data is shorter than four bytes).
    std::uint32_t dword() const;
    bool is_text() const;

    bool operator==(const RegistryValue&) const = default;
};

} // namespace platform::registry
