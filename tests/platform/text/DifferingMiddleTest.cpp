/*
 * Tests differing_middle, which counts the bytes two UTF-8 texts share at the start (prefix) and
 * then at the end (suffix), leaving only the middle different. Both counts stop at character
 * boundaries, so a character whose bytes only partly match falls wholly into the middle.
 */
#include "platform/text/DifferingMiddle.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform::text;

TEST(DifferingMiddle, SharedEndsStopAtCharacterBoundaries)
{
    struct Case {
        std::string before;
        std::string after;
        std::size_t prefix;
        std::size_t suffix;
    };
    const Case cases[] = {
        {"abcdef", "abXdef", 2, 3},
        {"abc", "abc", 3, 0},
        {"", "new", 0, 0},
        {"aaaa", "aaaaaa", 4, 0},    // the ends never overlap
        {"abab", "ab", 2, 0},
        {"x\xC3\xA9y", "x\xC3\xA8y", 1, 1},   // é to è: the two bytes of each are the middle
        {"\xC3\xA9z", "\xC3\xA9", 2, 0},
        {"a\xE2\x82\xAC", "b\xE2\x82\xAC", 0, 3},
        {"a\xE2\x82\xAC", "a\xE3\x82\xAC", 1, 0},  // the sequences share their last bytes
    };
    for (const Case& c : cases) {
        DifferingMiddle middle = differing_middle(c.before, c.after);
        EXPECT_EQ(middle.prefix, c.prefix) << c.before << " -> " << c.after;
        EXPECT_EQ(middle.suffix, c.suffix) << c.before << " -> " << c.after;
    }
}

TEST(DifferingMiddle, LongTextsCompareBlockByBlock)
{
    std::string before(100000, 'a');
    before += "\xC3\xA9";
    before += std::string(70000, 'b');
    std::string after = before;
    // Changing the second byte of the two-byte character at 100000 leaves its first byte equal.
    // Even so, the prefix stops at 100000 and the suffix covers only the 70000 b's.
    after.replace(100001, 1, "\xA8");
    DifferingMiddle middle = differing_middle(before, after);
    EXPECT_EQ(middle.prefix, 100000u);
    EXPECT_EQ(middle.suffix, 70000u);
}
