/*
 * Writes the page for the view's browser by copying each node's markup from the source. It walks
 * the tree without recursion, splices the element's number into every tagged start tag, and makes
 * an end tag for names no element can have.
 */
#include "platform/dhtml/view/ViewMarkup.h"

#include "platform/dhtml/Document.h"

namespace platform::dhtml::view {

namespace {

void write_start(const Node& node, std::string& out)
{
    if (node.type() == NodeType::document)
        return;
    std::string_view markup = node.ownerDocument().text_of(node.source());
    const auto* element = node.is_element() ? static_cast<const Element*>(&node) : nullptr;
    // Implied elements and other nodes that are not tagged are copied as written, with no number.
    if (!element || element->kind() != Element::Kind::tagged) {
        out.append(markup);
        return;
    }
    // The name starts after the "<". For "<P align=center>", name_end is 2, which gives <P
    // data-t="12" align=center>.
    std::size_t name_end = 1 + element->name().size();
    out.append(markup.substr(0, name_end));
    out.append(" ");
    out.append(k_id_attribute);
    out.append("=\"");
    out.append(std::to_string(node.number()));
    out.append("\"");
    out.append(markup.substr(name_end));
}

// A name no element can have (a page stamp) makes a leaf here; a browser would
// put all that follows into it.
bool is_named_leaf(const Element& element)
{
    return element.kind() == Element::Kind::tagged && element.tag() == Tag::unknown &&
        !is_valid_element_name(element.name());
}

void write_end(const Node& node, std::string& out)
{
    if (!node.is_element())
        return;
    const auto& element = static_cast<const Element&>(node);
    if (is_named_leaf(element)) {
        out.append("</");
        out.append(element.name());
        out.append(">");
        return;
    }
    out.append(node.ownerDocument().text_of(element.end_tag()));
}

}  // namespace

void write_view_markup(const Node& root, std::string& out)
{
    // Iterative, so a deeply nested page cannot exhaust the stack.
    const Node* node = &root;
    while (node) {
        write_start(*node, out);
        if (node->firstChild()) {
            node = node->firstChild();
            continue;
        }
        write_end(*node, out);
        // Climbs and ends each parent until a node has a next sibling or the walk is back at root.
        while (node != &root && !node->nextSibling()) {
            node = node->parentNode();
            write_end(*node, out);
        }
        // Once back at root the walk stops, so root's siblings are never written.
        node = node == &root ? nullptr : node->nextSibling();
    }
}

void write_view_markup_of_children(const Node& node, std::string& out)
{
    for (const Node* child = node.firstChild(); child; child = child->nextSibling())
        write_view_markup(*child, out);
}

}  // namespace platform::dhtml::view
