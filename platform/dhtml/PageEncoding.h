#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::dhtml {

// The encoding a page was read in, which its save writes again.
struct PageEncoding {
    // The character set, by the name the conversion library knows it ("UTF-8",
    // "CP1252", "CP932"...).
    std::string charset = "UTF-8";
    // Whether the page started with a byte-order mark.
    bool byte_order_mark = false;

    bool operator==(const PageEncoding&) const = default;
};

// A page's text and the encoding it was read in.
struct DecodedPage {
    std::string text;
    PageEncoding encoding;
};

// Reads a page's bytes as browsers do: by its byte-order mark (UTF-8, UTF-16LE,
// UTF-16BE), else by the charset its server named, else by the page's own
// declaration in its first 1024 bytes (<meta charset> or a Content-Type
// http-equiv), else as UTF-8 when the bytes are valid UTF-8, else as
// Windows-1252. The mark is not part of the text; the encoding remembers it.
DecodedPage decode_page(std::string_view bytes, std::string_view server_charset = {});

// The page's text in its encoding, with its mark. A character the encoding cannot
// hold is written as a numeric character reference ("&#8364;"). A UTF-8 page
// without a mark is the text itself, handed back without a copy.
std::string encode_page(std::string text, const PageEncoding& encoding);

// The character set a charset label names, as browsers read it ("iso-8859-1"
// and "latin1" as Windows-1252, "shift_jis" as Windows-31J...); nothing for a
// label the conversion library does not know.
std::optional<std::string> charset_of_label(std::string_view label);

// The charset a Content-Type value names ("text/html; charset=iso-8859-1"), or
// "" when it names none.
std::string charset_parameter(std::string_view content_type);

}  // namespace platform::dhtml
