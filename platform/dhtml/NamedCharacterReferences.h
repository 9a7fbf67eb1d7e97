#pragma once

#include <span>
#include <string_view>

namespace platform::dhtml {

// One named character reference: the name after the ampersand (with its final
// semicolon where the reference has one) and the characters it stands for.
struct NamedCharacterReference {
    std::string_view name;
    std::string_view characters;
};

// Every named reference of HTML, sorted by name.
std::span<const NamedCharacterReference> named_character_references();

}  // namespace platform::dhtml
