#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {

// Whether address is an http:// or https:// address (any letter case).
bool is_web_address(std::string_view address);
// The file path a file:// address names ("file:///C:/site/a%20b.html" gives
// "C:\site\a b.html", "file:///home/x.html" gives "/home/x.html"); other text
// is already a path and comes back unchanged.
std::string file_path_of(std::string_view address);

// The text of the page at address: a file path or file:// address through the
// files layer, an http:// or https:// address through libcurl. Bytes are read
// as UTF-8, falling back to Windows-1252. Throws platform::Error when the page
// cannot be read.
std::string read_page(std::string_view address);

}  // namespace platform::dhtml
