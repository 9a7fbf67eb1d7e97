/*
 * Converts between key strokes and their text and character forms. parse_key peels modifier
 * prefixes off a name such as "Ctrl+Shift+F1" and hands the rest to key_of_name. key_text writes a
 * stroke back in that form. key_character gives the character a stroke types on a US layout, and
 * key_for_character goes the other way. Both use the same digit and punctuation tables, so for
 * printable ASCII each undoes the other.
 */
#include "platform/forms/Keys.h"

#include "platform/text/AsciiCase.h"
#include "platform/text/Utf8.h"

#include <array>

namespace platform::forms {

namespace {

struct NamedKey {
    std::string_view name;
    int key;
};

// The first name of a key is the one key_text gives.
constexpr std::array named_keys{
    NamedKey { "Backspace", key::Backspace }, NamedKey { "Tab", key::Tab },
    NamedKey { "Enter", key::Enter }, NamedKey { "Return", key::Enter },
    NamedKey { "Escape", key::Escape }, NamedKey { "Esc", key::Escape },
    NamedKey { "Space", key::Space }, NamedKey { "PageUp", key::PageUp },
    NamedKey { "PageDown", key::PageDown }, NamedKey { "End", key::End },
    NamedKey { "Home", key::Home }, NamedKey { "Left", key::Left },
    NamedKey { "Up", key::Up }, NamedKey { "Right", key::Right },
    NamedKey { "Down", key::Down }, NamedKey { "Ins", key::Insert },
    NamedKey { "Insert", key::Insert }, NamedKey { "Del", key::Delete },
    NamedKey { "Delete", key::Delete },
};

// Tries the named keys first, ignoring case. Then it tries a single letter or digit, returned as
// its uppercase code ("s" gives 83). Then it tries F1 to F12: "F5" gives key::F1 + 4, which is
// 116, while "F13", "F0" and "Fx" give nullopt.
std::optional<int> key_of_name(std::string_view name)
{
    for (const auto& named : named_keys) {
        if (platform::text::equal_ignoring_case(name, named.name))
            return named.key;
    }
    if (name.size() == 1) {
        char c = text::ascii_upper(name[0]);
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return c;
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            n = n * 10 + (c - '0');
        }
        if (n >= 1 && n <= 12)
            return key::F1 + n - 1;
    }
    return std::nullopt;
}

// US layout: the unshifted and shifted characters of the punctuation keys.
struct PunctuationKey {
    char plain;
    char shifted;
    int key;
};

constexpr std::array punctuation_keys{
    PunctuationKey { ';', ':', 186 }, PunctuationKey { '=', '+', 187 },
    PunctuationKey { ',', '<', 188 }, PunctuationKey { '-', '_', 189 },
    PunctuationKey { '.', '>', 190 }, PunctuationKey { '/', '?', 191 },
    PunctuationKey { '`', '~', 192 }, PunctuationKey { '[', '{', 219 },
    PunctuationKey { '\\', '|', 220 }, PunctuationKey { ']', '}', 221 },
    PunctuationKey { '\'', '"', 222 },
};

constexpr std::string_view shifted_digits = ")!@#$%^&*(";

}  // namespace

std::optional<KeyStroke> parse_key(std::string_view text)
{
    KeyStroke stroke;
    // Each turn strips one "modifier+" prefix and ORs in its flag, so a repeated modifier is
    // harmless. A '+' that ends the text stays part of the key name, so "Ctrl++" fails in
    // key_of_name. An empty or unknown modifier, as in "+S", fails at once.
    while (true) {
        auto plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 == text.size())
            break;
        std::string_view modifier = text.substr(0, plus);
        if (platform::text::equal_ignoring_case(modifier, "Ctrl"))
            stroke.shift |= shift::Ctrl;
        else if (platform::text::equal_ignoring_case(modifier, "Shift"))
            stroke.shift |= shift::Shift;
        else if (platform::text::equal_ignoring_case(modifier, "Alt"))
            stroke.shift |= shift::Alt;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    auto key = key_of_name(text);
    if (!key)
        return std::nullopt;
    stroke.key = *key;
    return stroke;
}

std::string key_text(KeyStroke stroke)
{
    // Modifiers come out in the fixed order Ctrl, Shift, Alt, whatever order parse_key read them
    // in. A key with no name, such as key::Packet, comes out as "#231".
    std::string text;
    if (stroke.shift & shift::Ctrl)
        text += "Ctrl+";
    if (stroke.shift & shift::Shift)
        text += "Shift+";
    if (stroke.shift & shift::Alt)
        text += "Alt+";
    if (stroke.key >= key::F1 && stroke.key < key::F1 + 12)
        return text + "F" + std::to_string(stroke.key - key::F1 + 1);
    if ((stroke.key >= 'A' && stroke.key <= 'Z') || (stroke.key >= '0' && stroke.key <= '9'))
        return text + static_cast<char>(stroke.key);
    // The search stops at the first match, so Enter prints "Enter", Insert prints "Ins" and Delete
    // prints "Del".
    for (const auto& named : named_keys) {
        if (named.key == stroke.key)
            return text + std::string(named.name);
    }
    return text + "#" + std::to_string(stroke.key);
}

int key_character(KeyStroke stroke)
{
    // Alt strokes type nothing. With Ctrl, a letter gives its control code whatever the Shift
    // state (Ctrl+C is 3), and any other key gives 0.
    if (stroke.shift & shift::Alt)
        return 0;
    bool shifted = stroke.shift & shift::Shift;
    if (stroke.key >= 'A' && stroke.key <= 'Z') {
        if (stroke.shift & shift::Ctrl)
            return stroke.key - 'A' + 1;
        return shifted ? stroke.key : text::ascii_lower(static_cast<char>(stroke.key));
    }
    if (stroke.shift & shift::Ctrl)
        return 0;
    switch (stroke.key) {
    case key::Backspace:
    case key::Tab:
    case key::Enter:
    case key::Escape:
    case key::Space:
        return stroke.key;
    default:
        break;
    }
    // A shifted digit indexes shifted_digits by its value, so Shift+1 types '!' and Shift+0 types
    // ')'.
    if (stroke.key >= '0' && stroke.key <= '9')
        return shifted ? shifted_digits[static_cast<std::size_t>(stroke.key - '0')] : stroke.key;
    for (const auto& p : punctuation_keys) {
        if (p.key == stroke.key)
            return shifted ? p.shifted : p.plain;
    }
    return 0;
}

KeyStroke key_for_character(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return { text::ascii_upper(static_cast<char>(c)), shift::none };
    if (c >= 'A' && c <= 'Z')
        return { static_cast<int>(c), shift::Shift };
    if (c >= '0' && c <= '9')
        return { static_cast<int>(c), shift::none };
    switch (c) {
    case '\n':
    case '\r':
        return { key::Enter, shift::none };
    case '\t':
        return { key::Tab, shift::none };
    case ' ':
        return { key::Space, shift::none };
    case '\b':
        return { key::Backspace, shift::none };
    case 27:
        return { key::Escape, shift::none };
    default:
        break;
    }
    // The c < 128 test stops a character beyond ASCII from matching after the narrowing cast. '!'
    // sits at index 1, so it becomes key '1' with Shift.
    auto digit = shifted_digits.find(static_cast<char>(c));
    if (c < 128 && digit != std::string_view::npos)
        return { static_cast<int>('0' + digit), shift::Shift };
    for (const auto& p : punctuation_keys) {
        if (static_cast<char32_t>(p.plain) == c)
            return { p.key, shift::none };
        if (static_cast<char32_t>(p.shifted) == c)
            return { p.key, shift::Shift };
    }
    // Only characters at or above 128 become key::Packet. DEL and the ASCII control characters
    // other than the five handled above fall through to key 0.
    if (c >= 128)
        return { key::Packet, shift::none };
    return { 0, shift::none };
}

}  // namespace platform::forms
