#pragma once

#include <string>
#include <string_view>

namespace platform::dhtml {

class Element;
class Node;

// Writes nodes as HTML. A node nothing changed is written as its source bytes;
// a subtree nothing changed is one copy of its source run.
class Serializer {
public:
    explicit Serializer(std::string& out) : m_out(out) {}

    // When set, text written at the start of that head's content (the generator
    // meta tag for a head that lacks it).
    void set_head_insertion(const Element* head, std::string_view text);

    void write_node(const Node& node);
    void write_children(const Node& node);

private:
    void write_start(const Node& node);
    void write_end(const Node& node);
    bool write_whole(const Node& node);

    std::string& m_out;
    const Element* m_head = nullptr;
    std::string_view m_head_text;
};

}  // namespace platform::dhtml
