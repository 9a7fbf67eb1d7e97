#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::dhtml {

// Where a character reference stands: in an attribute value a legacy name
// without semicolon followed by a letter, digit or "=" is left as written.
enum class ReferenceContext { text, attribute };

// Appends raw with every character reference replaced by its characters.
void append_decoded(std::string& out, std::string_view raw, ReferenceContext context);
std::string decode_references(std::string_view raw, ReferenceContext context);

// U+0000 in names, attribute values, comments and text that is not markup is
// read as U+FFFD, as browsers read it; the source keeps the byte.
std::string with_nulls_replaced(std::string text);
// A tag or attribute name as browsers compare it: ASCII letters in lower case,
// U+0000 as U+FFFD.
std::string normalized_name(std::string_view name);

// The byte offset in raw text where its first `characters` decoded characters
// end, or npos when that falls inside a character reference.
std::size_t raw_offset(std::string_view raw, std::size_t characters, ReferenceContext context);

// Appends the end of a text from an ampersand that other text could read into
// ("&#9", "&gtBAR", "&am"), closed so that nothing after it can: the reference
// it starts with its semicolon, an ampersand that starts none as "&amp;".
void append_closed_reference(std::string& out, std::string_view tail);

// Appends new text as the editor writes it: characters as they are, except
// "&", "<" and U+00A0 (&amp; &lt; &nbsp;) in element content, and "&", the
// double quote and U+00A0 (&amp; &quot; &nbsp;) in a double-quoted attribute
// value.
void append_escaped_text(std::string& out, std::string_view text);
void append_escaped_attribute(std::string& out, std::string_view value);

// Plain text as new element content: characters escaped as append_escaped_text
// does, each line end (CR LF, CR or LF) a <BR>.
std::string text_as_html(std::string_view text);

}  // namespace platform::dhtml
