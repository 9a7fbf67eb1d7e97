#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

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

TEST(Utf8, FoldsCaseBeyondAscii)
{
    EXPECT_TRUE(equal_ignoring_case("Program Files", "PROGRAM files"));
    EXPECT_TRUE(equal_ignoring_case("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));  // Été
    EXPECT_FALSE(equal_ignoring_case("abc", "abcd"));
}
