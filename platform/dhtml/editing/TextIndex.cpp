/*
 * Builds one sequence of code points from the editable text nodes under the body (or the whole
 * document without a body), in tree order. It also keeps a case-folded copy and a map from each
 * text node to its run. find searches the plain or folded sequence and turns character indexes
 * back into positions through position_of. offset_of maps a position to an index. The index stores
 * node pointers and describes the tree as it was when built.
 */
#include "platform/dhtml/editing/TextIndex.h"

#include "platform/dhtml/Document.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform::dhtml::editing {

namespace {

// decode_at advances i past each character it reads.
std::u32string characters_of(std::string_view text)
{
    std::u32string chars;
    for (std::size_t i = 0; i < text.size();)
        chars.push_back(text::decode_at(text, i));
    return chars;
}

// Folding maps each code point to one code point, so indexes into the folded copy match indexes
// into m_characters.
std::u32string folded(std::u32string chars)
{
    for (char32_t& c : chars)
        c = text::fold_case(c);
    return chars;
}

// ASCII letters, digits and underscore, plus every code point from 0xC0 up except 0xD7 and 0xF7.
bool is_word_character(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

}  // namespace

TextIndex::TextIndex(Document& document)
{
    Node* root = document.body();
    if (!root)
        root = &document;
    // next_in_tree(root) keeps the walk inside root's subtree.
    for (Node* node = root->firstChild(); node; node = node->next_in_tree(root)) {
        // Raw and CDATA texts and texts inside HEAD, TITLE or TEXTAREA are left out, per
        // is_editable.
        if (node->type() != NodeType::text || !is_editable(*static_cast<Text*>(node)))
            continue;
        std::u32string chars = characters_of(static_cast<Text*>(node)->data());
        // The entry's index is recorded before it is appended, so the map points at the new entry.
        // Empty texts get zero-length entries.
        m_entry_of.emplace(node, m_entries.size());
        m_entries.push_back(Entry { static_cast<Text*>(node), m_characters.size(), chars.size() });
        m_characters += chars;
    }
    m_folded = folded(m_characters);
}

std::optional<Selection> TextIndex::find(std::string_view text, std::size_t from, Match match, bool whole_word) const
{
    std::u32string needle = characters_of(text);
    // Ignoring case, both the haystack and the needle are folded.
    const std::u32string& haystack = match == Match::exact ? m_characters : m_folded;
    if (match == Match::ignoring_case)
        needle = folded(needle);
    // An empty needle never matches.
    if (needle.empty())
        return std::nullopt;
    // Each retry starts one character after the last match, so overlapping occurrences are tried
    // too.
    for (std::size_t at = haystack.find(needle, from); at != std::u32string::npos; at = haystack.find(needle, at + 1)) {
        std::size_t end = at + needle.size();
        // Word edges are judged on the unfolded characters, and neighbours in other text nodes
        // count, since texts are joined with nothing between them.
        bool word_start = at == 0 || !is_word_character(m_characters[at - 1]);
        bool word_end = end == m_characters.size() || !is_word_character(m_characters[end]);
        if (whole_word && !(word_start && word_end))
            continue;
        // The end is mapped with at_end, so a match ending at a text's last character ends inside
        // that text at its length, not at the start of the next one.
        return Selection(position_of(at, false), position_of(end, true));
    }
    return std::nullopt;
}

Position TextIndex::position_of(std::size_t index, bool at_end) const
{
    // The entry holding the character at index (at_end: the one before it).
    std::size_t key = at_end ? index - 1 : index;
    // The first entry starting after key, stepped back once, is the last entry starting at or
    // before it. With entries at 0 (length 5) and 5 (length 4), index 7 gives the second entry at
    // offset 2, and end index 5 gives the first entry at offset 5.
    auto entry = std::upper_bound(m_entries.begin(), m_entries.end(), key,
        [](std::size_t value, const Entry& e) { return value < e.start; });
    --entry;
    return Position { entry->text, static_cast<std::uint32_t>(index - entry->start) };
}

std::size_t TextIndex::offset_of(const Position& position) const
{
    // The first text of the index at or after the position, in tree order.
    const Document& document = position.node->ownerDocument();
    Node* node = position.node;
    // An indexed text adds the position's offset to its run's start.
    if (node->type() == NodeType::text) {
        if (auto found = m_entry_of.find(node); found != m_entry_of.end())
            return m_entries[found->second].start + position.offset;
        // A text outside the index continues with the next node in tree order.
        node = node->next_in_tree(&document);
    } else if (Node* child = child_at(*node, position.offset)) {
        node = child;
    } else {
        // Offset past the last child: the search goes on after the element's subtree.
        node = node->next_skipping_children(&document);
    }
    for (; node; node = node->next_in_tree(&document))
        if (auto found = m_entry_of.find(node); found != m_entry_of.end())
            return m_entries[found->second].start;
    // Nothing indexed follows, so the end of the whole sequence is returned.
    return m_characters.size();
}

}  // namespace platform::dhtml::editing
