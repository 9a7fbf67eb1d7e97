#pragma once

#include "platform/dhtml/editing/Selection.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::dhtml {
class Document;
class Node;
class Text;
}

namespace platform::dhtml::editing {

// The visible text of a page's body as one run of characters, for finding a
// text and selecting it. Texts of scripts, styles and comments are not in it.
class TextIndex {
public:
    enum class Match { exact, ignoring_case };

    explicit TextIndex(Document& document);

    // The selection of the first occurrence at or after character from; a
    // whole word has no letter or digit just before or after it.
    std::optional<Selection> find(std::string_view text, std::size_t from, Match match, bool whole_word = false) const;
    // The character index of the first visible character at or after a position.
    std::size_t offset_of(const Position& position) const;

private:
    struct Entry {
        Text* text;
        std::size_t start;
        std::size_t length;
    };

    Position position_of(std::size_t index, bool at_end) const;

    std::vector<Entry> m_entries;
    std::unordered_map<const Node*, std::size_t> m_entry_of;
    std::u32string m_characters;
    std::u32string m_folded;
};

}  // namespace platform::dhtml::editing
