#include "platform/dhtml/view/ViewChanges.h"

#include "platform/dhtml/ChangeLog.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/view/BrowserRebuilds.h"
#include "platform/dhtml/view/ViewMarkup.h"
#include "platform/dhtml/view/ViewPosition.h"

#include <set>
#include <tuple>

namespace platform::dhtml::view {

namespace {

// A text's characters as the browser holds them: each line end one line feed.
std::string browser_text(const Text& text)
{
    std::string data = text.data();
    std::string out;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            out.push_back(data[i]);
        }
    }
    return out;
}

class PatchBuilder {
public:
    PatchBuilder(Document& document, ChangeLog& log) : m_document(document), m_log(log) {}

    ViewChanges build(bool rebuilt_page)
    {
        if (m_log.replaced() || (rebuilt_page && !m_log.changes().empty()))
            m_changes.reload = true;
        for (auto [node, places] : m_log.changes()) {
            if (m_changes.reload)
                break;
            if (places & ChangeLog::start_tag)
                attributes_changed(*node);
            if (places & ChangeLog::node)
                run_changed(node->parentNode(), previous_anchor(*node), next_anchor(*node));
            if (places & ChangeLog::after)
                run_changed(node->parentNode(), anchor(*node) ? node : previous_anchor(*node), next_anchor(*node));
            if (places & ChangeLog::before)
                run_changed(node->parentNode(), previous_anchor(*node), anchor(*node) ? node : next_anchor(*node));
            if (places & ChangeLog::children)
                run_changed(node, nullptr, first_anchor(*node));
        }
        if (m_changes.reload) {
            m_changes.attributes.clear();
            m_changes.children.clear();
        }
        m_log.taken(m_document);
        return std::move(m_changes);
    }

private:
    // A child the view finds by its number.
    bool anchor(const Node& node) const
    {
        return node.is_element() && m_log.shown(node) && is_view_anchor(static_cast<const Element&>(node));
    }
    Node* previous_anchor(const Node& node) const
    {
        Node* sibling = node.previousSibling();
        while (sibling && !anchor(*sibling))
            sibling = sibling->previousSibling();
        return sibling;
    }
    Node* next_anchor(const Node& node) const
    {
        Node* sibling = node.nextSibling();
        while (sibling && !anchor(*sibling))
            sibling = sibling->nextSibling();
        return sibling;
    }
    Node* first_anchor(const Node& parent) const
    {
        Node* child = parent.firstChild();
        return child && !anchor(*child) ? next_anchor(*child) : child;
    }
    // Whether the view shows the node where it stands: it and every node
    // above it up to the document.
    bool shown_in_place(const Node* node) const
    {
        for (; node; node = node->parentNode()) {
            if (!m_log.shown(*node))
                return false;
            if (node->type() == NodeType::document)
                return true;
        }
        return false;
    }

    void attributes_changed(Node& node)
    {
        auto& element = static_cast<Element&>(node);
        if (!shown_in_place(&element) || !is_view_anchor(element) || !m_attributes_done.insert(&element).second)
            return;
        m_changes.attributes.push_back(AttributesPatch { element.number(), element.attributes() });
    }

    void run_changed(Node* parent, Node* after, Node* before)
    {
        // An element the page leaves open ends where the browser ends it, which
        // may take in what follows: a run to its end goes with the element itself.
        while (parent && !before && left_open(*parent) && parent != m_document.body() && parent->parentNode()) {
            after = previous_anchor(*parent);
            before = next_anchor(*parent);
            parent = parent->parentNode();
        }
        if (!parent || !shown_in_place(parent) || !m_runs_done.insert({ parent, after, before }).second)
            return;
        // Around the html element the browser builds the page's frame itself.
        if (!parent->is_element() || parent == m_document.documentElement() ||
            !is_view_anchor(static_cast<Element&>(*parent))) {
            m_changes.reload = true;
            return;
        }
        // The run and the elements around it must stand where the browser puts them.
        if (browser_rebuilds(static_cast<Element&>(*parent)) || (after && browser_rebuilds(static_cast<Element&>(*after)))) {
            m_changes.reload = true;
            return;
        }
        ChildrenPatch patch { parent->number(), after ? after->number() : 0, before ? before->number() : 0, {}, {} };
        Node* first = after ? after->nextSibling() : parent->firstChild();
        for (Node* child = first; child && child != before; child = child->nextSibling()) {
            if (holds_rebuilt_markup(*child)) {
                m_changes.reload = true;
                return;
            }
            write_view_markup(*child, patch.html);
        }
        // The browser drops a line break right after a pre, listing or textarea
        // start tag, so a run from the start goes in without it.
        Tag tag = static_cast<Element*>(parent)->tag();
        bool drops_line_break = tag == Tag::pre || tag == Tag::listing || tag == Tag::textarea;
        if (!after && drops_line_break) {
            if (patch.html.starts_with("\r\n"))
                patch.html.erase(0, 2);
            else if (patch.html.starts_with('\n') || patch.html.starts_with('\r'))
                patch.html.erase(0, 1);
        }
        if (first && first->type() == NodeType::text && first->nextSibling() == before && !drops_line_break)
            patch.text = browser_text(static_cast<Text&>(*first));
        // The browser puts what follows the body at the body's end: a run to
        // that end takes it again.
        if (parent == m_document.body() && !before) {
            for (Node* later = parent; later && later != &m_document; later = later->parentNode())
                for (Node* node = later->nextSibling(); node; node = node->nextSibling())
                    write_view_markup(*node, patch.html);
        }
        m_changes.children.push_back(std::move(patch));
    }

    Document& m_document;
    ChangeLog& m_log;
    ViewChanges m_changes;
    std::set<const Node*> m_attributes_done;
    std::set<std::tuple<const Node*, const Node*, const Node*>> m_runs_done;
};

}  // namespace

ViewChanges take_view_changes(Document& document, ChangeLog& log, bool rebuilt_page)
{
    return PatchBuilder(document, log).build(rebuilt_page);
}

}  // namespace platform::dhtml::view
