#include "platform/encoding/Charset.h"

#include "platform/error/Error.h"

#include <gtest/gtest.h>

namespace platform::encoding {
namespace {

std::string reference(char32_t character)
{
    return "&#" + std::to_string(static_cast<std::uint32_t>(character)) + ";";
}

struct Case {
    std::string_view charset;
    std::string bytes;
    std::string text;
};

// Text that each character set holds whole: it decodes to the text and encodes
// back to the same bytes.
const Case k_round_trips[] = {
    { "CP1252", "caf\xE9 \x80 \x93q\x94", "caf\u00E9 \u20AC \u201Cq\u201D" },
    { "ISO-8859-2", "\xB1\xE6", "\u0105\u0107" },
    { "KOI8-R", "\xF0\xD2\xC9\xD7\xC5\xD4", "\u041F\u0440\u0438\u0432\u0435\u0442" },
    { "WINDOWS-1251", "\xCF\xF0\xE8\xE2\xE5\xF2", "\u041F\u0440\u0438\u0432\u0435\u0442" },
    { "CP932", "\x93\xFA\x96\x7B\x8C\xEA", "\u65E5\u672C\u8A9E" },
    { "EUC-JP", "\xC6\xFC\xCB\xDC\xB8\xEC", "\u65E5\u672C\u8A9E" },
    { "GBK", "\xD6\xD0\xCE\xC4", "\u4E2D\u6587" },
    { "BIG5-HKSCS", "\xA4\xA4\xA4\xE5", "\u4E2D\u6587" },
    { "CP949", "\xC7\xD1\xB1\xB9\xBE\xEE", "\uD55C\uAD6D\uC5B4" },
    { "UTF-16LE", std::string("a\0\xE9\0", 4), "a\u00E9" },
    { "ISO-2022-JP", "a\x1B$BF|\x1B(Bb", "a\u65E5b" },
};

TEST(Charset, TextItsCharsetHoldsGoesBothWaysUnchanged)
{
    for (const Case& c : k_round_trips) {
        EXPECT_EQ(decode(c.bytes, c.charset), c.text) << c.charset;
        EXPECT_EQ(encode(c.text, c.charset, reference), c.bytes) << c.charset;
    }
}

// Long texts go to the conversion library in pieces; a character across the
// border of two pieces, and references among them, come out whole.
TEST(Charset, LongTextsComeOutWhole)
{
    std::string text = "a", cp932 = "a", referenced = "a";
    for (int i = 0; i < 500; ++i) {
        text += "\u65E5\u672C\u00E9";
        cp932 += "\x93\xFA\x96\x7B&#233;";
        referenced += "\u65E5\u672C&#233;";
    }
    EXPECT_EQ(encode(text, "CP932", reference), cp932);
    EXPECT_EQ(decode(cp932, "CP932"), referenced);
    EXPECT_EQ(decode(encode(text, "ISO-2022-JP", reference), "ISO-2022-JP"), referenced);
    EXPECT_EQ(decode(encode(text, "UTF-16BE", reference), "UTF-16BE"), text);
}

TEST(Charset, EveryByteThatDoesNotDecodeStaysACharacter)
{
    // Read as Windows-1252; a byte it leaves unassigned is the C1 control of its value.
    EXPECT_EQ(decode("a\xE9z", "UTF-8"), "a\u00E9z");
    EXPECT_EQ(decode("\x80\x81", "UTF-8"), "\u20AC\u0081");
    EXPECT_EQ(decode("x\x81y\x9D", "CP1252"), "x\u0081y\u009D");
    EXPECT_EQ(decode("\x93", "CP932"), "\u201C");
}

TEST(Charset, FileBytesAreStrictUtf8WithEveryOtherByteReadAsWindows1252)
{
    EXPECT_EQ(decode_utf8("caf\xC3\xA9"), "caf\u00E9");
    EXPECT_EQ(decode_utf8("caf\xE9 \x80\x81 \xC3\xA9"), "caf\u00E9 \u20AC\u0081 \u00E9");
    EXPECT_EQ(decode_utf8(std::string("\0\xFF", 2)), std::string("\0\u00FF", 3));
    // Beyond U+10FFFF is no character: four stray bytes.
    EXPECT_EQ(decode_utf8("\xF4\x90\x80\x80"), "\u00F4\u0090\u20AC\u20AC");
    // A real U+FFFD stays itself.
    EXPECT_EQ(decode_utf8("\xEF\xBF\xBD\xE9"), "\uFFFD\u00E9");
}

TEST(Charset, AnUnassignedByteComesBackAsItself)
{
    std::string bytes = "x\x81y\x8D\x8F\x90\x9D";
    EXPECT_EQ(encode(decode(bytes, "CP1252"), "CP1252", reference), bytes);
}

TEST(Charset, ACharacterTheCharsetCannotHoldIsWrittenAsTheCallerSays)
{
    EXPECT_EQ(encode("\u20AC \u65E5 \U0001F600", "ISO-8859-2", reference), "&#8364; &#26085; &#128512;");
    EXPECT_EQ(encode("caf\u00E9", "KOI8-R", reference), "caf&#233;");
    // A C1 control that the charset holds otherwise is no byte of its own.
    EXPECT_EQ(encode("\u0080", "CP1252", reference), "&#128;");
    // A stateful charset returns to ASCII before the stand-in.
    EXPECT_EQ(encode("\u65E5\u00E9", "ISO-2022-JP", reference), "\x1B$BF|\x1B(B&#233;");
}

TEST(Charset, KnowsTheCharsetsOfTheConversionLibraryOnly)
{
    EXPECT_TRUE(is_known_charset("SHIFT_JIS"));
    EXPECT_TRUE(is_known_charset("koi8-r"));
    EXPECT_FALSE(is_known_charset("no-such-charset"));
    try {
        decode("x", "no-such-charset");
        ADD_FAILURE() << "an unknown charset decodes";
    } catch (const Error& error) {
        EXPECT_EQ(error.number(), error_number::invalid_call);
    }
    EXPECT_THROW(encode("x", "no-such-charset", reference), Error);
}

} // namespace
} // namespace platform::encoding
