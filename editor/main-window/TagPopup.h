#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform::forms {
class Form;
class TextBox;
}

// What the two tag popups of the code view share.
namespace editor {

// The items of the opening-tag popup: "<a>" to "<ul>".
std::span<const std::string_view> opening_tags();
// The items of the closing-tag popup: the same names closed, without hr and img.
std::span<const std::string_view> closing_tags();

// A tag's name: the item without its first and last character ("<table>" gives
// "table"); "" for an item too short to have one.
std::string tag_name(std::string_view item);

// Places a popup over the code view when it loads: 400 twips right of the main
// window's left edge, and 300 twips above the code view's top inside the main
// window, taken as a screen place.
void place_over_code_view(platform::forms::Form& popup);

// A key pressed in a popup's list that does not choose: Escape does nothing,
// Backspace deletes the character before the code view's caret, any other
// character goes into the code view at its caret.
void pass_key_to_code_view(platform::forms::TextBox& code_view, int key_ascii);

} // namespace editor
