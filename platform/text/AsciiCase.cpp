/*
 * Whole-string forms of the single-character ASCII case mappings. Only A to Z are changed or
 * folded, so bytes from 0x80 up must match exactly.
 */
#include "platform/text/AsciiCase.h"

namespace platform::text {

std::string ascii_lower(std::string_view s)
{
    std::string result(s);
    for (char& c : result)
        c = ascii_lower(c);
    return result;
}

std::string ascii_upper(std::string_view s)
{
    std::string result(s);
    for (char& c : result)
        c = ascii_upper(c);
    return result;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b)
{
    // Texts of different byte lengths are unequal without any comparison.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace platform::text
