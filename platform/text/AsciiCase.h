#pragma once

#include <string>
#include <string_view>

// Letter case of ASCII letters only, for names that are ASCII by definition:
// tag and attribute names, CSS keywords, member names of the script driver.
namespace platform::text {

constexpr char ascii_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ascii_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string ascii_lower(std::string_view s);
std::string ascii_upper(std::string_view s);
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

}  // namespace platform::text
