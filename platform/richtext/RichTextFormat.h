#pragma once

#include <string>
#include <string_view>

// The Rich Text Format form in which the text buffer saves its text: one
// paragraph in the default font, three lines ending in CR LF.
namespace platform::richtext {

// The file bytes for text (valid UTF-8). Backslashes and braces are escaped;
// characters above 127 become \'hh in Windows-1252 where that code page has
// them, else \uN? escapes; a CR LF pair becomes \par, a tab \tab, and other
// control characters \'hh, so that reading the file gives back text exactly.
std::string to_rich_text(std::string_view text);

// True when bytes start like a Rich Text Format file.
bool is_rich_text(std::string_view bytes);

// The plain text of a Rich Text Format file (UTF-8). Formatting and
// destinations such as the font table are dropped; the paragraph mark that ends
// the document adds no line end.
std::string from_rich_text(std::string_view bytes);

}  // namespace platform::richtext
