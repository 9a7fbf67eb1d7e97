// htmledit.ico, made from the artwork at build time: a real icon file, as the
// registry's DefaultIcon values and the shell expect it.

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace art_test {
namespace {

unsigned little_endian(const std::string& bytes, std::size_t at, int length)
{
    unsigned value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

TEST(DocumentIcon, IsAnIconFileWithTheUsualSizes)
{
    std::ifstream file(DOCUMENT_ICON, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(little_endian(bytes, 0, 2), 0u); // reserved
    EXPECT_EQ(little_endian(bytes, 2, 2), 1u); // an icon, not a cursor
    unsigned count = little_endian(bytes, 4, 2);
    ASSERT_GE(bytes.size(), 6 + 16 * count);
    std::set<unsigned> sides;
    for (unsigned entry = 0; entry < count; ++entry) {
        std::size_t at = 6 + 16 * entry;
        unsigned side = static_cast<std::uint8_t>(bytes[at]);
        sides.insert(side == 0 ? 256 : side);
        unsigned size = little_endian(bytes, at + 8, 4);
        unsigned offset = little_endian(bytes, at + 12, 4);
        EXPECT_LE(offset + size, bytes.size()) << "image " << entry;
    }
    EXPECT_EQ(sides, (std::set<unsigned> { 16, 24, 32, 48, 256 }));
}

} // namespace
} // namespace art_test
