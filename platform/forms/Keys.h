#pragma once

#include <optional>
#include <string>
#include <string_view>

// Key codes (the Windows virtual-key codes), shift states and mouse buttons as
// the key and mouse events pass them.
namespace platform::forms {

namespace key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int A = 65;  // letters A..Z are 65..90, digits 0..9 are 48..57
inline constexpr int F1 = 112;  // F1..F12 are 112..123
// A character that no key of the US layout types (another layout's letters,
// compose, an input method's text): it comes as this key, as Windows passes
// such characters.
inline constexpr int Packet = 231;
}  // namespace key

namespace shift {
inline constexpr int none = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace shift

namespace mouse_button {
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int middle = 4;
}  // namespace mouse_button

// A key with its shift state: a menu shortcut, or a key the script presses.
struct KeyStroke {
    int key = 0;
    int shift = shift::none;

    bool operator==(const KeyStroke&) const = default;
};

// "Ctrl+S", "Shift+F1", "F5", "Del", "Escape", "Enter", "Backspace", "Ctrl+F6"...
// Letter case of the names does not matter. nullopt for a text that names no key.
std::optional<KeyStroke> parse_key(std::string_view text);
// The name the window system shows beside a menu caption: "Ctrl+S", "Del", "F5".
std::string key_text(KeyStroke stroke);

// The character code a key stroke types (KeyPress), 0 when it types none:
// letters, digits and blanks, Enter 13, Escape 27, Backspace 8, Tab 9, and
// Ctrl+letter as the control codes 1 to 26.
int key_character(KeyStroke stroke);
// The key stroke that types a character on a US keyboard; key::Packet for
// characters beyond ASCII, key 0 for the control characters no key types.
KeyStroke key_for_character(char32_t c);

}  // namespace platform::forms
