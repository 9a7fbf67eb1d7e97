#pragma once

#include "platform/text/Utf8.h"

#include <string_view>

namespace editor {

// The last count characters of text; the whole text when it is shorter.
inline std::string_view last_characters(std::string_view text, std::size_t count)
{
    std::size_t length = platform::text::char_count(text);
    return length <= count ? text : platform::text::char_substr(text, length - count);
}

} // namespace editor
