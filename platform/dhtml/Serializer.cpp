#include "platform/dhtml/Serializer.h"

#include "platform/dhtml/Document.h"

namespace platform::dhtml {

void Serializer::set_head_insertion(const Element* head, std::string_view text)
{
    m_head = head;
    m_head_text = text;
}

bool Serializer::write_whole(const Node& node)
{
    if (!node.pristine() || node.type() == NodeType::document || (m_head && node.contains(m_head)))
        return false;
    const Document& document = node.ownerDocument();
    if (node.type() != NodeType::element) {
        m_out.append(document.text_of(node.source()));
        return true;
    }
    const auto& element = static_cast<const Element&>(node);
    if (element.kind() != Element::Kind::tagged || element.end_tag().empty())
        return false;
    Span whole{node.source().chunk, node.source().offset, element.end_tag().end() - node.source().offset};
    m_out.append(document.text_of(whole));
    return true;
}

void Serializer::write_start(const Node& node)
{
    if (node.type() == NodeType::document)
        return;
    m_out.append(node.ownerDocument().text_of(node.source()));
    if (&node == m_head)
        m_out.append(m_head_text);
}

void Serializer::write_end(const Node& node)
{
    if (node.is_element())
        m_out.append(node.ownerDocument().text_of(static_cast<const Element&>(node).end_tag()));
}

void Serializer::write_node(const Node& root)
{
    // Iterative, so a deeply nested page cannot exhaust the stack.
    const Node* node = &root;
    while (node) {
        if (!write_whole(*node)) {
            write_start(*node);
            if (node->firstChild()) {
                node = node->firstChild();
                continue;
            }
            write_end(*node);
        }
        // Close the ancestors whose last child this was.
        while (node != &root && !node->nextSibling()) {
            node = node->parentNode();
            write_end(*node);
        }
        node = node == &root ? nullptr : node->nextSibling();
    }
}

void Serializer::write_children(const Node& node)
{
    for (const Node* child = node.firstChild(); child; child = child->nextSibling())
        write_node(*child);
}

}  // namespace platform::dhtml
