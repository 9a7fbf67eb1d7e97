/*
 * A text font's family, point size and styles with their defaults, compared member by member.
 */
#pragma once

#include <string>

namespace platform::forms {

struct TextFont {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TextFont&) const = default;
};

}  // namespace platform::forms
