#pragma once

#include "platform/dhtml/Span.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dhtml {

class Document;
class Element;
class Node;

// Where the bytes of a span of a source text stand in the output.
struct WrittenSpan {
    Span span;
    std::size_t position;
};

// Writes nodes as HTML. A node nothing changed is written as its source bytes;
// a subtree nothing changed is one copy of its source run.
//
// What the source left open where it stopped (an element whose end tag it left
// out, a comment, a doctype or a character reference cut off by the end of the
// text) stays as written while nothing follows it, or while what follows is
// what followed it in the source. When other text follows, the open end is
// closed first (the end tag, "-->", the reference given its semicolon), so that
// the text reads back as the same tree; a reference stays as written where what
// follows cannot read into it.
class Serializer {
public:
    explicit Serializer(std::string& out) : m_out(out) {}

    // When set, text written at the start of that head's content (the generator
    // meta tag for a head that lacks it).
    void set_head_insertion(const Element* head, std::string_view text);
    // When set, every span written is recorded there.
    void set_span_log(std::vector<WrittenSpan>* log) { m_span_log = log; }

    void write_node(const Node& node);
    void write_children(const Node& node);
    // False once text followed an element that no end tag ends (see
    // Element::reads_to_end): the text then reads as another tree.
    bool readable() const { return m_readable; }
    // How many open ends were closed so far: written out as text followed
    // them, which changes bytes written before.
    std::size_t ends_closed() const { return m_ends_closed; }

private:
    // Something written that may read differently when other text follows it.
    struct OpenEnd {
        const Node* node;
        std::size_t position;  // where its bytes start in the output
    };

    void write_start(const Node& node);
    void write_end(const Node& node);
    bool write_whole(const Node& node);
    // The bytes of a span, where they start in the output; closing is the
    // element whose end tag they are.
    std::size_t write_span(const Document& document, const Span& span, const Element* closing = nullptr);
    void write_text(std::string_view text);
    // Before next is written (closing: the element whose end tag it is).
    void close_open_ends(const Element* closing, std::string_view next);

    std::string& m_out;
    const Element* m_head = nullptr;
    std::string_view m_head_text;
    std::vector<WrittenSpan>* m_span_log = nullptr;
    std::vector<OpenEnd> m_open_ends;
    Span m_last;  // the span written last, while the output ends with it
    bool m_readable = true;
    std::size_t m_ends_closed = 0;
};

}  // namespace platform::dhtml
