#pragma once

#include <string>

namespace platform::dhtml {

class Document;

// What goes wrong when the page's text is read again, or "" when nothing does:
// the page written and read back is the same tree and writes the same text,
// and its DocumentHTML (with the generator meta tag) read back writes the same
// DocumentHTML, with a body.
std::string read_back_difference(const Document& document);

}  // namespace platform::dhtml
