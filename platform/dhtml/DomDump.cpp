/*
 * Writes a subtree as indented text, one node a line, without recursion. dump_nodes goes down to
 * first children and back up through parents, keeping a depth that dump_node turns into
 * indentation. dump_node writes each node type in its own form and writes nothing for the document
 * node itself.
 */
#include "platform/dhtml/DomDump.h"

#include "platform/dhtml/CharacterReferences.h"
#include "platform/dhtml/Document.h"

namespace platform::dhtml {

namespace {

void dump_node(const Node& node, int depth, std::string& out)
{
    // Depth 2, for example, gives "| " followed by four blanks.
    std::string indent = "| " + std::string(static_cast<std::size_t>(depth) * 2, ' ');
    switch (node.type()) {
    case NodeType::document:
        return;
    case NodeType::document_type: {
        const auto& doctype = static_cast<const DocumentType&>(node);
        out += indent + "<!DOCTYPE " + doctype.name();
        if (doctype.has_public_id() || doctype.has_system_id())
            out += " \"" + doctype.publicId() + "\" \"" + doctype.systemId() + "\"";
        out += ">\n";
        return;
    }
    case NodeType::comment:
        out += indent + "<!-- " + static_cast<const Comment&>(node).data() + " -->\n";
        return;
    case NodeType::text: {
        // A run of adjacent texts is one text of the page.
        if (node.previousSibling() && node.previousSibling()->type() == NodeType::text)
            return;
        // Only the first text of a run writes; it gathers the data of every text that directly
        // follows it.
        std::string data;
        for (const Node* text = &node; text && text->type() == NodeType::text; text = text->nextSibling())
            data += static_cast<const Text*>(text)->data();
        if (!data.empty())
            out += indent + "\"" + data + "\"\n";
        return;
    }
    case NodeType::element: {
        const auto& element = static_cast<const Element&>(node);
        if (element.kind() == Element::Kind::end_tag_marker) {
            out += indent + "</" + normalized_name(element.name()) + ">\n";
            return;
        }
        out += indent + "<" + normalized_name(element.name()) + ">";
        if (element.kind() == Element::Kind::implied)
            out += " (implied)";
        out += "\n";
        // Element::attributes gives only the first attribute of each name, with its decoded value.
        for (const auto& [name, value] : element.attributes())
            out += indent + "  " + normalized_name(name) + "=\"" + value + "\"\n";
        return;
    }
    }
}

}  // namespace

std::string dump_tree(const Node& root)
{
    // A root without children gives an empty string; otherwise all of root's children are shown,
    // since end is null.
    return root.firstChild() ? dump_nodes(*root.firstChild(), nullptr) : std::string();
}

std::string dump_nodes(const Node& first, const Node* end)
{
    std::string out;
    const Node* parent = first.parentNode();
    int depth = 0;
    // Iterative walk; depth follows the moves between parent and child.
    for (const Node* node = &first; node && node != end;) {
        dump_node(*node, depth, out);
        if (node->firstChild()) {
            node = node->firstChild();
            ++depth;
            continue;
        }
        // Climbs while the node is the last of its siblings, but never above the starting level
        // (depth 0), so the walk cannot leave first's sibling list.
        while (depth > 0 && !node->nextSibling()) {
            node = node->parentNode();
            --depth;
        }
        node = node->nextSibling();
        // At the starting level, the walk continues only among nodes that share first's parent.
        if (depth == 0 && node && node->parentNode() != parent)
            break;
    }
    return out;
}

}  // namespace platform::dhtml
