#include "platform/richtext/TextBuffer.h"

#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <random>

using platform::richtext::TextBuffer;
namespace text = platform::text;

// Random edits, reads and searches agree with a plain string worked on the
// slow way, wherever the gap happens to stand.
TEST(TextBufferTest, AgreesWithAPlainStringUnderRandomEdits)
{
    const char* pieces[] = {"a", "B", "\\", "é", "É", "€", "😀", "\r\n", "ab", "AB\\"};
    std::mt19937 random(20261217);
    auto piece = [&] { return std::string(pieces[random() % std::size(pieces)]); };

    std::string model;
    for (int i = 0; i < 200; ++i)
        model += piece();
    TextBuffer buffer(model);

    for (int step = 0; step < 3000; ++step) {
        std::size_t length = text::char_count(model);
        ASSERT_EQ(buffer.length(), length);
        std::size_t start = random() % (length + 2);
        std::size_t count = random() % 6;
        switch (random() % 3) {
        case 0: {
            std::string inserted = random() % 4 == 0 ? std::string() : piece() + piece();
            buffer.replace(start, count, inserted);
            std::size_t from = text::byte_offset(model, start);
            std::size_t to = text::byte_offset(model, start + count);
            model.replace(from, to - from, inserted);
            break;
        }
        case 1:
            ASSERT_EQ(buffer.substr(start, count), std::string(text::char_substr(model, start, count)));
            break;
        default: {
            std::string needle = piece();
            std::size_t end = random() % (length + 2);
            auto found = buffer.find_ignoring_case(needle, start, end);
            std::optional<std::size_t> expected;
            std::string folded_needle = text::fold_case(needle);
            std::size_t needle_chars = text::char_count(needle);
            for (std::size_t at = start; at + needle_chars <= std::min(end, length); ++at) {
                if (text::fold_case(text::char_substr(model, at, needle_chars)) == folded_needle) {
                    expected = at;
                    break;
                }
            }
            ASSERT_EQ(found.has_value(), expected.has_value()) << step;
            if (found) {
                ASSERT_EQ(found->start, *expected) << step;
                ASSERT_EQ(found->length, needle_chars);
                // The hit read back or replaced, as a loop does next.
                std::size_t from = text::byte_offset(model, found->start);
                std::size_t to = text::byte_offset(model, found->start + found->length);
                if (random() % 2 == 0) {
                    ASSERT_EQ(buffer.substr(found->start, found->length), model.substr(from, to - from)) << step;
                } else {
                    std::string inserted = random() % 2 == 0 ? std::string() : piece();
                    buffer.replace(found->start, found->length, inserted);
                    model.replace(from, to - from, inserted);
                }
            }
        }
        }
    }
    EXPECT_EQ(buffer.text(), model);
}

TEST(TextBufferTest, LargeInsertionsGrowTheGap)
{
    TextBuffer buffer("ab");
    std::string big(100000, 'x');
    buffer.replace(1, 0, big);
    buffer.replace(0, 0, big);
    EXPECT_EQ(buffer.text(), big + "a" + big + "b");
    EXPECT_EQ(buffer.length(), 200002u);
    auto found = buffer.find_ignoring_case("B", 0, buffer.length());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->start, 200001u);
}

// A search text of several bytes is found at every place, at the start, at the
// end and across the gap, in either case, in the blocks of places tested at
// once and after them; a place where only its first and last bytes stand is
// passed over.
TEST(TextBufferTest, LongSearchTextsAreFoundAtEveryPlace)
{
    const std::string needle = "<META name=GENERATOR>";
    const std::string near_miss = "<META name=GENERATE>>";
    for (std::size_t before = 0; before < 200; ++before) {
        std::string text = std::string(before, 'x') + near_miss + "<meta NAME=generator>" + std::string(before % 7, 'y');
        const std::size_t expected = before + near_miss.size();
        TextBuffer buffer(text);
        auto found = buffer.find_ignoring_case(needle, 0, buffer.length());
        ASSERT_TRUE(found) << before;
        EXPECT_EQ(found->start, expected) << before;
        EXPECT_FALSE(buffer.find_ignoring_case(needle, expected + 1, buffer.length())) << before;
        EXPECT_FALSE(buffer.find_ignoring_case(needle, 0, expected + needle.size() - 1)) << before;
        buffer.replace(expected + 5, 0, "Q");  // the gap inside the match
        buffer.replace(expected + 5, 1, "");
        buffer.replace(before / 2, 1, "z");
        found = buffer.find_ignoring_case(needle, 0, buffer.length());
        ASSERT_TRUE(found) << before;
        EXPECT_EQ(found->start, expected) << before;
    }
}

// A text whose storage the buffer takes has its gap at the end: edits at the
// start, searches and the text given away agree with the same text copied in.
TEST(TextBufferTest, TakenStorageEditsAsACopiedText)
{
    const std::string text = "ab\\é" + std::string(100, 'x') + "AB\\";
    TextBuffer copied(text);
    TextBuffer taken;
    taken.assign(std::string(text), text::char_count(text));
    for (TextBuffer* buffer : {&copied, &taken}) {
        buffer->replace(1, 1, "QQ");
        buffer->replace(0, 0, "\xF0\x9F\x98\x80");
        auto found = buffer->find_ignoring_case("ab\\", 3, buffer->length());
        ASSERT_TRUE(found);
        EXPECT_EQ(found->start, 106u);
    }
    EXPECT_EQ(taken.length(), copied.length());
    EXPECT_EQ(taken.release(), copied.text());
    EXPECT_EQ(taken.length(), 0u);
    EXPECT_EQ(taken.text(), "");
}
