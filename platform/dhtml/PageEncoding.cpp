/*
 * Chooses the character set a page's bytes are read in, and converts in both directions.
 * decode_page tries a byte-order mark first, then the server's label, then a meta declaration near
 * the start, then a UTF-8 validity check, and falls back to CP1252; it strips the mark and records
 * it. charset_of_label maps browser labels through a fixed table; otherwise it accepts only a
 * library-known name that encodes ASCII text unchanged. encode_page reverses decode_page, writing
 * characters the set lacks as decimal references and putting the mark back.
 */
#include "platform/dhtml/PageEncoding.h"

#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/Tokenizer.h"
#include "platform/encoding/Charset.h"
#include "platform/text/AsciiCase.h"
#include "platform/text/Utf8.h"

#include <array>
#include <initializer_list>

namespace platform::dhtml {

namespace {

// How far a page's own declaration is looked for.
constexpr std::size_t k_declaration_window = 1024;

struct ByteOrderMark {
    std::string_view bytes;
    std::string_view charset;
};

// Checked in this order; the first mark the bytes start with wins.
constexpr std::array<ByteOrderMark, 3> k_marks { {
    { "\xEF\xBB\xBF", "UTF-8" },
    { "\xFF\xFE", "UTF-16LE" },
    { "\xFE\xFF", "UTF-16BE" },
} };

// Labels that browsers read as another character set than the one the name
// says (a Windows code page that extends it), and other spellings of those.
struct Labels {
    std::string_view charset;
    std::initializer_list<std::string_view> labels;
};

// charset_of_label searches these groups before asking the library, so a label listed here always
// gives its group's charset.
const Labels k_browser_labels[] = {
    { "UTF-8", { "utf-8", "utf8", "unicode-1-1-utf-8" } },
    { "CP1252",
        { "windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1", "iso88591", "iso_8859-1",
            "iso_8859-1:1987", "iso-ir-100", "latin1", "l1", "csisolatin1", "cp819", "ibm819", "us-ascii", "ascii",
            "ansi_x3.4-1968" } },
    { "CP1254",
        { "windows-1254", "cp1254", "x-cp1254", "iso-8859-9", "iso8859-9", "iso88599", "iso_8859-9",
            "iso_8859-9:1989", "iso-ir-148", "latin5", "l5", "csisolatin5" } },
    { "CP874", { "windows-874", "dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620" } },
    { "GBK",
        { "gbk", "x-gbk", "gb2312", "gb_2312", "gb_2312-80", "csgb2312", "csiso58gb231280", "iso-ir-58",
            "chinese" } },
    { "CP932", { "shift_jis", "shift-jis", "sjis", "x-sjis", "ms_kanji", "ms932", "windows-31j", "csshiftjis" } },
    { "CP949",
        { "euc-kr", "cseuckr", "windows-949", "ks_c_5601-1987", "ks_c_5601-1989", "ksc5601", "ksc_5601",
            "csksc56011987", "iso-ir-149", "korean" } },
    { "BIG5-HKSCS", { "big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5" } },
};

// The charset a Content-Type text names after "charset=" (the value of a meta
// element's content attribute or of the server's header), as browsers find it.
std::string_view charset_in(std::string_view content)
{
    // Only the search runs on the lower-cased copy; its positions carry over to content, whose
    // value keeps its case.
    const std::string lower = text::ascii_lower(content);
    std::size_t at = 0;
    for (;;) {
        std::size_t found = lower.find("charset", at);
        if (found == std::string::npos)
            return {};
        at = found + 7;
        while (at < content.size() && is_html_space(content[at]))
            ++at;
        // A "charset" not followed by "=" (past blanks) is passed over, and the search goes on
        // after it.
        if (at < content.size() && content[at] == '=')
            break;
    }
    ++at;
    while (at < content.size() && is_html_space(content[at]))
        ++at;
    // A quoted value runs to the matching quote and is empty when that quote is missing, so
    // "charset='utf-8" gives nothing.
    if (at < content.size() && (content[at] == '"' || content[at] == '\'')) {
        std::size_t close = content.find(content[at], at + 1);
        if (close == std::string_view::npos)
            return {};
        return content.substr(at + 1, close - at - 1);
    }
    std::size_t end = at;
    // An unquoted value ends at a blank or ";", so "text/html; charset = iso-8859-1; x" gives
    // "iso-8859-1".
    while (end < content.size() && !is_html_space(content[end]) && content[end] != ';')
        ++end;
    return content.substr(at, end - at);
}

// The charset of the first meta element in the page's first bytes that names one.
std::optional<std::string> declared_charset(std::string_view bytes)
{
    // A declaration lying past k_declaration_window bytes is never seen.
    std::string_view start = bytes.substr(0, k_declaration_window);
    Tokenizer tokenizer(start);
    for (Token token = tokenizer.next(); token.type != TokenType::end_of_file; token = tokenizer.next()) {
        if (token.type != TokenType::start_tag || !text::equal_ignoring_ascii_case(token.name(start), "meta"))
            continue;
        std::vector<RawAttribute> attributes = tag_attributes(token.text(start));
        std::string label;
        const RawAttribute* http_equiv = find_attribute(attributes, "http-equiv");
        const RawAttribute* content = find_attribute(attributes, "content");
        // On one tag, a charset attribute wins over http-equiv and content.
        if (const RawAttribute* charset = find_attribute(attributes, "charset"))
            label = charset->decoded_value();
        else if (http_equiv && content && text::equal_ignoring_ascii_case(http_equiv->decoded_value(), "content-type"))
            label = std::string(charset_in(content->decoded_value()));
        // An empty or unknown label does not end the search; the next meta tag is tried.
        if (std::optional<std::string> charset = charset_of_label(label))
            return charset;
    }
    return std::nullopt;
}

std::string numeric_reference(char32_t character)
{
    return "&#" + std::to_string(static_cast<std::uint32_t>(character)) + ";";
}

}  // namespace

std::optional<std::string> charset_of_label(std::string_view label)
{
    while (!label.empty() && is_html_space(label.front()))
        label.remove_prefix(1);
    while (!label.empty() && is_html_space(label.back()))
        label.remove_suffix(1);
    // Table labels are compared in lower case after blanks are trimmed from both ends.
    std::string lower = text::ascii_lower(label);
    for (const Labels& group : k_browser_labels)
        for (std::string_view known : group.labels)
            if (lower == known)
                return std::string(group.charset);
    // A label is a plain name (no conversion options), of a character set in
    // which the ASCII text of a declaration is that same text.
    if (lower.empty() || lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_.:") != std::string::npos)
        return std::nullopt;
    std::string charset = text::ascii_upper(label);
    if (!encoding::is_known_charset(charset))
        return std::nullopt;
    constexpr std::string_view ascii = "<meta charset=\"x\">";
    // Encoding a sample declaration must give back the same bytes. This refuses sets such as
    // UTF-16, where each ASCII character takes two bytes.
    if (encoding::encode(ascii, charset, numeric_reference) != ascii)
        return std::nullopt;
    return charset;
}

// Copies the view charset_in returns into an owned string, "" when no charset is named.
std::string charset_parameter(std::string_view content_type)
{
    return std::string(charset_in(content_type));
}

DecodedPage decode_page(std::string_view bytes, std::string_view server_charset)
{
    DecodedPage page;
    // A mark settles the charset: the server's label and the page's declaration are then not
    // consulted, and the mark's bytes are dropped before decoding.
    for (const ByteOrderMark& mark : k_marks) {
        if (bytes.starts_with(mark.bytes)) {
            page.encoding = { std::string(mark.charset), true };
            bytes.remove_prefix(mark.bytes.size());
            break;
        }
    }
    if (!page.encoding.byte_order_mark) {
        // The default empty server_charset yields nothing here, so the search moves on to the
        // declaration.
        std::optional<std::string> charset = charset_of_label(server_charset);
        if (!charset)
            charset = declared_charset(bytes);
        if (!charset)
            charset = text::is_valid_utf8(bytes) ? "UTF-8" : "CP1252";
        page.encoding.charset = *charset;
    }
    if (page.encoding.charset != "UTF-8")
        page.text = encoding::decode(bytes, page.encoding.charset);
    else
        page.text = encoding::decode_utf8(bytes);
    return page;
}

std::string encode_page(std::string text, const PageEncoding& encoding)
{
    // UTF-8 text is returned as given; other sets encode with numeric references for what they
    // lack.
    if (encoding.charset != "UTF-8")
        text = encoding::encode(text, encoding.charset, numeric_reference);
    if (encoding.byte_order_mark)
        for (const ByteOrderMark& mark : k_marks)
            if (mark.charset == encoding.charset)
                text.insert(0, mark.bytes);
    return text;
}

}  // namespace platform::dhtml
