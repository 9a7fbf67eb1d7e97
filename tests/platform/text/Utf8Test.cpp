#include "platform/text/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform::text;

TEST(Utf8, CountsCharactersNotBytes)
{
    std::string s = "a\xC3\xA9z\xE2\x82\xAC!";  // a é z € !
    EXPECT_EQ(char_count(s), 5u);
    EXPECT_EQ(byte_offset(s, 2), 3u);
    EXPECT_EQ(char_index(s, 7), 4u);
    EXPECT_EQ(char_substr(s, 1, 3), "\xC3\xA9z\xE2\x82\xAC");
    EXPECT_EQ(byte_offset(s, 99), s.size());
}

// Long runs of ASCII are passed over eight bytes at a time; the counts stay those
// of decoding one character after another, an invalid byte counting as one.
TEST(Utf8, CountsAcrossLongAsciiRunsAsDecodingDoes)
{
    const std::string texts[] = {
        "0123456789abcdef\xC3\xA9" "0123456789",
        "01234567\xE2\x82\xAC" "89\xF0\x9F\x98\x80" "abcdefghijklmnopq",
        "abcdefg\x80hijklmnop\xC3" "abcdefgh\xFF",
        "short",
        "",
    };
    for (const std::string& s : texts) {
        std::vector<std::size_t> starts;
        for (std::size_t pos = 0; pos < s.size();) {
            starts.push_back(pos);
            decode_at(s, pos);
        }
        EXPECT_EQ(char_count(s), starts.size()) << s;
        for (std::size_t i = 0; i < starts.size(); ++i)
            EXPECT_EQ(byte_offset(s, i), starts[i]) << s << " " << i;
        EXPECT_EQ(byte_offset(s, starts.size()), s.size()) << s;
        if (is_valid_utf8(s))
            EXPECT_EQ(valid_utf8_length(s), starts.size()) << s;
        else
            EXPECT_EQ(valid_utf8_length(s), std::nullopt) << s;
    }
}

TEST(Utf8, FoldsCaseBeyondAscii)
{
    EXPECT_TRUE(equal_ignoring_case("Program Files", "PROGRAM files"));
    EXPECT_TRUE(equal_ignoring_case("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));  // Été
    EXPECT_FALSE(equal_ignoring_case("abc", "abcd"));
}
