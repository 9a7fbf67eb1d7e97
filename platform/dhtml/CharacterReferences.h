#pragma once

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

// Appends text escaped for element content (&amp; &lt; &gt; and &nbsp; for
// U+00A0) or for a double-quoted attribute value (&amp; &quot; &nbsp;).
void append_escaped_text(std::string& out, std::string_view text);
void append_escaped_attribute(std::string& out, std::string_view value);

}  // namespace platform::dhtml
