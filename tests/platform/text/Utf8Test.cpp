#include "platform/text/Utf8.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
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

// Valid texts are counted sixty-four bytes a step, then eight, then one: every
// length and starting place gives the count of decoding, long texts of one-byte
// or of many-byte characters included (where the step counters fill up).
TEST(Utf8, CountsValidTextsAsDecodingDoes)
{
    const std::string units[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    std::string mixed;
    for (int i = 0; i < 300; ++i)
        mixed += units[(i * 7) % 4];
    for (std::size_t from = 0; from < 40; from += 3) {
        for (std::size_t length = 0; from + length <= mixed.size(); length += 1 + length / 8) {
            std::string_view s = std::string_view(mixed).substr(from, length);
            while (!s.empty() && (static_cast<unsigned char>(s.front()) & 0xC0) == 0x80)
                s.remove_prefix(1);
            while (!s.empty() && !is_valid_utf8(s))
                s.remove_suffix(1);
            ASSERT_EQ(valid_utf8_char_count(s), char_count(s)) << from << " " << length;
        }
    }
    for (const std::string& unit : units) {
        std::string s;
        for (int i = 0; i < 5000; ++i)
            s += unit;
        EXPECT_EQ(valid_utf8_char_count(s), 5000u) << unit;
    }
}

namespace {

// Whether every byte of s decodes as part of a character: what valid means.
bool decodes_cleanly(std::string_view s)
{
    for (std::size_t pos = 0; pos < s.size();) {
        std::size_t before = pos;
        if (decode_at(s, pos) == 0xFFFD && pos == before + 1)
            return false;
    }
    return true;
}

std::optional<std::size_t> expected_length(std::string_view s)
{
    return decodes_cleanly(s) ? std::optional(char_count(s)) : std::nullopt;
}

}  // namespace

// Every sequence of two bytes, and the three- and four-byte ones with the bytes
// where overlong forms, surrogates and the end of Unicode are told apart, alone
// and across a 64-byte block, are valid just when they decode cleanly.
TEST(Utf8, ValidityIsThatOfDecoding)
{
    std::vector<std::string> sequences;
    for (int a = 0x80; a < 0x100; ++a)
        for (int b = 0; b < 0x100; ++b)
            sequences.push_back({static_cast<char>(a), static_cast<char>(b)});
    const int edges[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
    for (int a = 0xE0; a < 0x100; ++a)
        for (int b = 0; b < 0x100; ++b)
            for (int c : edges) {
                sequences.push_back({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                if (a >= 0xF0)
                    sequences.push_back({static_cast<char>(a), static_cast<char>(b), '\x80', static_cast<char>(c)});
            }
    const std::string before(62, 'x');
    for (const std::string& sequence : sequences) {
        for (const std::string& s : {sequence, before + sequence + "yz"}) {
            ASSERT_EQ(is_valid_utf8(s), decodes_cleanly(s)) << testing::PrintToString(s);
            ASSERT_EQ(valid_utf8_length(s), expected_length(s)) << testing::PrintToString(s);
        }
    }
}

// Long texts are checked in pieces of 64 KiB: a character that a piece
// boundary would cut stays whole, and a fault there is still found.
TEST(Utf8, ChecksLongTextsAcrossPieceBoundaries)
{
    const std::string around[] = {
        "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",   // é € 😀
        "\x80", "\xC3", "\xE2\x82", "\x80\x80\x80\x80", "\xF0\x9F\x98\x80\x80",
    };
    const std::size_t piece = 65536;
    for (const std::string& middle : around) {
        for (std::size_t start = piece - 5; start <= piece + 1; ++start) {
            std::string s = std::string(start, 'a') + middle + "\xC3\xA9" + std::string(100, 'b');
            EXPECT_EQ(valid_utf8_length(s), expected_length(s)) << testing::PrintToString(middle) << " at " << start;
            EXPECT_EQ(is_valid_utf8(s), decodes_cleanly(s)) << testing::PrintToString(middle) << " at " << start;
        }
    }
}

TEST(Utf8, FoldsCaseBeyondAscii)
{
    EXPECT_TRUE(equal_ignoring_case("Program Files", "PROGRAM files"));
    EXPECT_TRUE(equal_ignoring_case("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"));  // Été
    EXPECT_FALSE(equal_ignoring_case("abc", "abcd"));
}

TEST(Utf8, FindsAWordIgnoringCase)
{
    struct Case {
        std::string_view text;
        std::string_view word;
        std::size_t from;
        std::optional<std::pair<std::size_t, std::size_t>> found;  // position and length in bytes
    };
    const Case cases[] = {
        {"x C:\\SITE\\a.gif", "c:\\site\\", 0, std::pair<std::size_t, std::size_t>{2, 8}},
        {"FILE://x file://y", "file://", 1, std::pair<std::size_t, std::size_t>{9, 7}},
        {"\xC3\x89t\xC3\xA9 \xC3\xA9T\xC3\x89", "\xC3\xA9t\xC3\xA9", 1, std::pair<std::size_t, std::size_t>{6, 5}},
        {"caf\xC3\xA9", "cafe", 0, std::nullopt},
        {"abc", "", 0, std::nullopt},
        {"ab", "abc", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        auto found = find_ignoring_case(c.text, c.word, c.from);
        ASSERT_EQ(found.has_value(), c.found.has_value()) << c.text;
        if (found) {
            EXPECT_EQ(found->position, c.found->first) << c.text;
            EXPECT_EQ(found->length, c.found->second) << c.text;
        }
    }
}
