#pragma once

#include "platform/dhtml/editing/Position.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::dhtml {
class Element;
class Node;
class Text;
}

namespace platform::forms::qt::designview {

// Where the page's nodes stand in the rendered text: each run of characters of
// a text node, each object (image, line break, rule, form field) and the start
// of each block, with its position in the rendered document (UTF-16 units, as
// the text document counts). Maps the widget's cursor positions to places in
// the page and back. Runs are added in the order of their positions.
class PositionMap {
public:
    // count characters of text from offset, shown from position on: one unit
    // each, or two each when wide (characters beyond the 16-bit plane).
    void add_text(int position, dhtml::Text& text, std::uint32_t offset, std::uint32_t count, bool wide);
    // A node shown as length units (an image, a line break; 0 for a rule).
    void add_object(int position, int length, dhtml::Node& node);
    // The start of a block (paragraph, cell, list item...).
    void add_block(int position, dhtml::Element& block);
    void clear();

    // The place in the page for a cursor position of the rendered document.
    dhtml::editing::Position page_position(int position) const;
    // The cursor position for a place in the page (the nearest shown one).
    int document_position(const dhtml::editing::Position& position) const;

private:
    enum class Kind : std::uint8_t { text, object, block };
    struct Run {
        int position;
        int length;  // units in the rendered document
        dhtml::Node* node;
        std::uint32_t offset;  // first character of a text run
        Kind kind;
        bool wide;
    };

    int end_of(const Run& run) const { return run.position + run.length; }
    dhtml::editing::Position before(const Run& run) const;
    dhtml::editing::Position after(const Run& run) const;
    // The first run of a node, or -1.
    int first_run(const dhtml::Node& node) const;
    int start_of_node(const dhtml::Node& node) const;

    std::vector<Run> m_runs;
    std::unordered_map<const dhtml::Node*, int> m_first;
};

}  // namespace platform::forms::qt::designview
