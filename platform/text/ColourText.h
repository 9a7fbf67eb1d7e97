#pragma once

#include <string>

// Colour text: "#" and the red, green and blue components (0 to 255) as two
// upper-case hexadecimal digits each, seven characters in all ("#1E2D9E").
namespace platform::text {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Throws platform::Error 5 when a component lies outside 0..255.
std::string colour_text(int red, int green, int blue);
std::string colour_text(const Rgb& colour);

} // namespace platform::text
