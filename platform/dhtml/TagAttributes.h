#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::dhtml {

// One attribute as a tag's text writes it: the name as written and the value
// without its quotes, character references not yet decoded.
struct RawAttribute {
    std::string_view name;
    std::string_view value;
    bool has_value = false;

    // The value with its character references decoded.
    std::string decoded_value() const;
};

// The attributes of a start tag's text ("<a href=x>"), in the order written,
// duplicates included (the first of a name is the one that counts).
std::vector<RawAttribute> tag_attributes(std::string_view tag_text);
// The same, put into attributes, so that reading many tags reuses its room.
void tag_attributes(std::string_view tag_text, std::vector<RawAttribute>& attributes);

// The first attribute of that name (any letter case), or nullptr.
const RawAttribute* find_attribute(const std::vector<RawAttribute>& attributes, std::string_view name);


}  // namespace platform::dhtml
