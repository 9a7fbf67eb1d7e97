// Pages read by mark, server charset, declaration, UTF-8 validity or Windows-1252,
// and written back in the encoding they were read in.
#include "platform/dhtml/PageEncoding.h"

#include <gtest/gtest.h>

namespace platform::dhtml {
namespace {

// UTF-16 bytes of a text of ASCII and Latin-1 letters.
std::string utf16(std::u16string_view text, bool big_endian)
{
    // Each code unit becomes two bytes, high byte first when big_endian. For example, U+00E9 gives
    // E9 00 little-endian and 00 E9 big-endian.
    std::string bytes;
    for (char16_t c : text) {
        char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        bytes += big_endian ? std::string { high, low } : std::string { low, high };
    }
    return bytes;
}

// One page's raw bytes, the encoding expected to be detected (the charset name and whether a
// byte-order mark leads), and the UTF-8 text expected from decoding.
struct PageCase {
    std::string name;
    std::string bytes;
    PageEncoding encoding;
    std::string text;
};

// Lets gtest print a failing case by its name alone.
std::ostream& operator<<(std::ostream& out, const PageCase& page)
{
    return out << page.name;
}

// These bytes are not valid UTF-8, so with no declaration they are read as CP1252; k_latin_text is
// the text that reading must give.
const std::string k_latin_body = "<p>caf\xE9 \x93quoted\x94</p>";
const std::string k_latin_text = "<p>caf\u00E9 \u201Cquoted\u201D</p>";

// Declared labels resolve to the charset named in each case, for example iso-8859-1 to CP1252 and
// gb2312 to GBK. The declaration itself stays in the decoded text.
const PageCase k_pages[] = {
    { "utf8", "<p>caf\xC3\xA9</p>", { "UTF-8", false }, "<p>caf\u00E9</p>" },
    { "utf8_mark", "\xEF\xBB\xBF<html><p>caf\xC3\xA9</p>", { "UTF-8", true }, "<html><p>caf\u00E9</p>" },
    { "utf16le_mark", "\xFF\xFE" + utf16(u"<p>caf\u00E9</p>", false), { "UTF-16LE", true }, "<p>caf\u00E9</p>" },
    { "utf16be_mark", "\xFE\xFF" + utf16(u"<p>caf\u00E9</p>", true), { "UTF-16BE", true }, "<p>caf\u00E9</p>" },
    { "windows_1252_undeclared", k_latin_body, { "CP1252", false }, k_latin_text },
    { "iso_8859_1_http_equiv",
        R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)" + k_latin_body,
        { "CP1252", false },
        R"(<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">)" + k_latin_text },
    { "koi8_r_meta_charset", "<META charset='KOI8-R'><p>\xF0\xD2\xC9\xD7\xC5\xD4</p>", { "KOI8-R", false },
        "<META charset='KOI8-R'><p>\u041F\u0440\u0438\u0432\u0435\u0442</p>" },
    { "windows_1251", "<meta charset=windows-1251><p>\xCF\xF0\xE8\xE2\xE5\xF2", { "WINDOWS-1251", false },
        "<meta charset=windows-1251><p>\u041F\u0440\u0438\u0432\u0435\u0442" },
    { "shift_jis", "<meta http-equiv=content-type content='text/html;charset=Shift_JIS'>\x93\xFA\x96\x7B",
        { "CP932", false }, "<meta http-equiv=content-type content='text/html;charset=Shift_JIS'>\u65E5\u672C" },
    { "euc_jp", "<meta charset=\"euc-jp\">\xC6\xFC\xCB\xDC", { "EUC-JP", false },
        "<meta charset=\"euc-jp\">\u65E5\u672C" },
    { "gb2312", "<meta charset=gb2312>\xD6\xD0\xCE\xC4", { "GBK", false }, "<meta charset=gb2312>\u4E2D\u6587" },
    { "big5", "<meta charset=big5>\xA4\xA4\xA4\xE5", { "BIG5-HKSCS", false }, "<meta charset=big5>\u4E2D\u6587" },
    { "euc_kr", "<meta charset=euc-kr>\xC7\xD1\xB1\xB9", { "CP949", false }, "<meta charset=euc-kr>\uD55C\uAD6D" },
    // The mark wins over the declaration; a declaration in a comment does not count.
    { "mark_over_declaration", "\xEF\xBB\xBF<meta charset=koi8-r>\xC3\xA9", { "UTF-8", true },
        "<meta charset=koi8-r>\u00E9" },
    { "commented_declaration", "<!-- <meta charset=koi8-r> -->\xC3\xA9", { "UTF-8", false },
        "<!-- <meta charset=koi8-r> -->\u00E9" },
    // A declaration of what a page cannot be written in (itself in ASCII) or of no
    // known charset is passed over.
    { "utf16_declared", "<meta charset=utf-16><meta charset=koi8-r>\xC1", { "KOI8-R", false },
        "<meta charset=utf-16><meta charset=koi8-r>\u0430" },
    { "unknown_declared", "<meta charset=x-nonsense>caf\xE9", { "CP1252", false },
        "<meta charset=x-nonsense>caf\u00E9" },
};

class PageEncodingTable : public testing::TestWithParam<PageCase> { };

TEST_P(PageEncodingTable, ReadsTheTextAndWritesTheSameBytes)
{
    const PageCase& page = GetParam();
    DecodedPage decoded = decode_page(page.bytes);
    EXPECT_EQ(decoded.encoding, page.encoding);
    EXPECT_EQ(decoded.text, page.text);
    // Encoding the decoded text with the detected encoding must give back every original byte,
    // byte-order mark included.
    EXPECT_EQ(encode_page(decoded.text, decoded.encoding), page.bytes);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageEncodingTable, testing::ValuesIn(k_pages),
    [](const auto& info) { return info.param.name; });

TEST(PageEncoding, AByteThatIsNoUtf8InAUtf8PageIsReadAsWindows1252)
{
    // The page declares utf-8 and stays UTF-8 without a mark, but the lone E9 byte is read as é.
    DecodedPage page = decode_page("<meta charset=utf-8>caf\xE9");
    EXPECT_EQ(page.encoding, (PageEncoding { "UTF-8", false }));
    EXPECT_EQ(page.text, "<meta charset=utf-8>caf\u00E9");
    // Four bytes that would stand for a character beyond U+10FFFF are four bytes.
    page = decode_page("\xEF\xBB\xBF\xF7\x9D\x9D\x9D");
    EXPECT_EQ(page.encoding, (PageEncoding { "UTF-8", true }));
    EXPECT_EQ(page.text, "\u00F7\u009D\u009D\u009D");
}

TEST(PageEncoding, OnlyTheFirst1024BytesAreSearchedForADeclaration)
{
    std::string padding(1024, ' ');
    // 1024 spaces put the declaration's start at offset 1024, outside the window, so the page
    // falls back to CP1252.
    EXPECT_EQ(decode_page(padding + "<meta charset=koi8-r>\xC1").encoding.charset, "CP1252");
    // 984 spaces end the 21-byte declaration at offset 1005, inside the window.
    EXPECT_EQ(decode_page(padding.substr(40) + "<meta charset=koi8-r>\xC1").encoding.charset, "KOI8-R");
}

TEST(PageEncoding, TheServersCharsetComesBeforeThePagesOwn)
{
    // The server's windows-1252 overrides the page's koi8-r declaration.
    EXPECT_EQ(decode_page("<meta charset=koi8-r>\xE9", "windows-1252").text, "<meta charset=koi8-r>\u00E9");
    // A UTF-8 mark still decides over the server's charset: the two bytes after it read as one é.
    EXPECT_EQ(decode_page("\xEF\xBB\xBF\xC3\xA9", "windows-1252").text, "\u00E9");
    // The parameter name is matched in any case, spaces around "=" and quotes are dropped, and the
    // value ends at ";". It is empty when there is no charset.
    EXPECT_EQ(charset_parameter("text/html; charset=\"ISO-8859-1\""), "ISO-8859-1");
    EXPECT_EQ(charset_parameter("text/html;CHARSET = koi8-r ;x"), "koi8-r");
    EXPECT_EQ(charset_parameter("text/html"), "");
}

TEST(PageEncoding, ACharacterTheEncodingCannotHoldBecomesANumericReference)
{
    // What CP1252 holds becomes its own byte (U+20AC to 0x80, é to 0xE9). U+65E5 becomes the
    // decimal reference &#26085;, inside an attribute value too.
    EXPECT_EQ(encode_page("<p title=\"\u65E5\">\u20AC \u00E9 \u65E5</p>", { "CP1252", false }),
        "<p title=\"&#26085;\">\x80 \xE9 &#26085;</p>");
    EXPECT_EQ(encode_page("\u00E9", { "KOI8-R", false }), "&#233;");
    // UTF-8 holds every character, and a true mark flag writes the byte-order mark first.
    EXPECT_EQ(encode_page("\u65E5\U0001F600", { "UTF-8", true }), "\xEF\xBB\xBF\u65E5\U0001F600");
}

TEST(PageEncoding, LabelsAreReadAsBrowsersReadThem)
{
    // Labels are trimmed and matched in any case, aliases map to one charset, and suffixed, empty
    // or unsupported labels give nullopt.
    const std::pair<std::string_view, std::optional<std::string>> labels[] = {
        { " ISO-8859-1 ", "CP1252" }, { "latin1", "CP1252" }, { "us-ascii", "CP1252" }, { "iso-8859-9", "CP1254" },
        { "x-sjis", "CP932" }, { "ks_c_5601-1987", "CP949" }, { "utf8", "UTF-8" }, { "iso-8859-2", "ISO-8859-2" },
        { "utf-8//ignore", std::nullopt }, { "", std::nullopt }, { "ucs-4", std::nullopt },
    };
    for (const auto& [label, charset] : labels)
        EXPECT_EQ(charset_of_label(label), charset) << label;
}

} // namespace
} // namespace platform::dhtml
