/*
 * Converts dword values to and from their four little-endian data bytes and tells the three text
 * types from the rest.
 */
#include "platform/registry/RegistryValue.h"

namespace platform::registry {

RegistryValue RegistryValue::number(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return { value_type::dword, bytes };
}

std::uint32_t RegistryValue::dword() const
{
    if (data.size() < 4)
        return 0;
    std::uint32_t value = 0;
    // Reads from byte 3 down so byte 0 ends lowest: bytes 78 56 34 12 give 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[static_cast<std::size_t>(i)]);
    return value;
}

bool RegistryValue::is_text() const
{
    return type == value_type::string || type == value_type::expand_string || type == value_type::multi_string;
}

} // namespace platform::registry
