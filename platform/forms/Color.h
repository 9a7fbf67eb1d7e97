#pragma once

namespace platform::forms {

// Colours are long values laid out as &H00BBGGRR, as the windows give them
// (&H00E0E0E0&).
using Color = long;

constexpr Color rgb(int red, int green, int blue)
{
    return static_cast<Color>(red & 0xFF) | (static_cast<Color>(green & 0xFF) << 8)
        | (static_cast<Color>(blue & 0xFF) << 16);
}

inline constexpr Color black = 0x000000;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color button_face = 0xF0F0F0;

}  // namespace platform::forms
