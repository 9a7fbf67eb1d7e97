#pragma once

#include "platform/dhtml/PageEncoding.h"

#include <chrono>
#include <string>
#include <string_view>

namespace platform::dhtml {

// Whether address is an http:// or https:// address (any letter case).
bool is_web_address(std::string_view address);
// The file path a file:// address names ("file:///C:/site/a%20b.html" gives
// "C:\site\a b.html", "file:///home/x.html" gives "/home/x.html"); other text
// is already a path and comes back unchanged.
std::string file_path_of(std::string_view address);

// How long a web address may take to send its page: a user waits so long.
inline constexpr std::chrono::milliseconds k_web_wait { 15000 };

// The page at address and the encoding it was read in (decode_page): a file
// path or file:// address through the files layer (only a regular file is
// read), an http:// or https:// address through libcurl, given up when it has
// not come within web_wait or is larger than 64 MB. Throws platform::Error when
// the page cannot be read; its description says why (for an address of another
// scheme, which schemes the editor opens).
DecodedPage read_page(std::string_view address, std::chrono::milliseconds web_wait = k_web_wait);

}  // namespace platform::dhtml
