#pragma once

#include <functional>
#include <string>
#include <string_view>

// Text in the character sets of the C library's iconv, converted to and from the
// UTF-8 text programs hold.
namespace platform::encoding {

// Gives the bytes to write for a character that a character set cannot hold.
using Unencodable = std::function<std::string(char32_t character)>;

// True when iconv converts between charset and UTF-8.
bool is_known_charset(std::string_view charset);

// The bytes, written in charset, as UTF-8 text. A byte that starts no valid
// sequence of charset is read as Windows-1252, and one that Windows-1252 leaves
// unassigned as the C1 control of its value, so no byte is dropped. Throws
// platform::Error 5 for a charset iconv does not know.
std::string decode(std::string_view bytes, std::string_view charset);

// Bytes read from a file as UTF-8, strictly: valid UTF-8 stays as it is, and every
// byte that is not part of a valid sequence is read as decode reads it.
std::string decode_utf8(std::string_view bytes);

// The UTF-8 text written in charset. A character charset cannot hold is written
// as what unencodable gives for it, except a C1 control that decode gave for a
// byte charset leaves unassigned, which becomes that byte again. Throws
// platform::Error 5 for a charset iconv does not know.
std::string encode(std::string_view text, std::string_view charset, const Unencodable& unencodable);

} // namespace platform::encoding
