// What the engine tells a view's browser: its page with element numbers,
// places both name alike, and patches for what changed.
#include "platform/dhtml/ChangeLog.h"
#include "platform/dhtml/Document.h"
#include "platform/dhtml/Text.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/dhtml/view/ViewChanges.h"
#include "platform/dhtml/view/ViewMarkup.h"
#include "platform/dhtml/view/ViewPosition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::dhtml::view {
namespace {

using editing::Position;

// Walks the whole tree in document order from the document node and returns the first element
// whose id matches, or nullptr; callers here dereference the result, so the id must exist.
Element* element_with_id(Document& document, std::string_view id)
{
    for (Node* node = &document; node; node = node->next_in_tree(&document))
        if (node->is_element() && static_cast<Element*>(node)->id() == id)
            return static_cast<Element*>(node);
    return nullptr;
}

TEST(ViewMarkup, EveryWrittenStartTagCarriesItsElementsNumber)
{
    Document document;
    // The markup has a doctype, mixed-case and self-closing tags and a stray </p>, but no html,
    // head or body tags, so the parser creates those.
    document.load("<!DOCTYPE html><title>t</title><P align=center>a<br/>b</p></p><a href=x/>y</a>");
    std::string markup;
    // data-t goes right after the tag name, before the source attributes, and the source spelling
    // and self-closing slash are kept.
    write_view_markup_of_children(document, markup);
    auto* paragraph = static_cast<Element*>(document.body()->firstChild());
    auto* line_break = paragraph->firstChild()->nextSibling();
    // The link sits two siblings after the paragraph in the body.
    auto* link = paragraph->nextSibling()->nextSibling();
    auto* title = document.head()->firstChild();
    // The implied html, head and body write nothing; the stray end tag carries no number.
    EXPECT_EQ(markup, "<!DOCTYPE html><title data-t=\"" + std::to_string(title->number()) + "\">t</title>" +
        "<P data-t=\"" + std::to_string(paragraph->number()) + "\" align=center>a<br data-t=\"" +
        std::to_string(line_break->number()) + "\"/>b</p></p><a data-t=\"" + std::to_string(link->number()) +
        "\" href=x/>y</a>");
}

// Places inside texts and between elements go to the view's form and back.
TEST(ViewPlaces, APlaceComesBackAsItWent)
{
    Document document;
    // Covers text in the paragraph, inside the bold, after it, between two images, and a pre
    // holding CR LF pairs and a character outside the basic plane.
    document.load("<p id=p>one <b id=b>two</b> three<img id=i><img id=j></p><pre id=pre>\r\nline\r\nnext \xF0\x9F\x98\x80 end</pre>");
    Element& paragraph = *element_with_id(document, "p");
    Element& bold = *element_with_id(document, "b");
    Element& pre = *element_with_id(document, "pre");
    Text& pre_text = static_cast<Text&>(*pre.firstChild());
    // Pairs an engine position with the view place expected for it: an element number and a
    // character count within that element.
    struct Case {
        Position position;
        ViewPlace place;
    };
    // A place after an element counts from that element's start. Example: offset 6, at the end of
    // " three", becomes the bold's 3 characters plus 6, which is 9. In the pre, offset 8 skips the
    // leading CR LF, counts line as 4 and the next CR LF as 1, giving 5.
    const Case cases[] = {
        { Position { paragraph.firstChild(), 2 }, { paragraph.number(), 2 } },
        { Position { bold.firstChild(), 0 }, { bold.number(), 0 } },
        { Position { paragraph.lastChild()->previousSibling()->previousSibling(), 6 }, { bold.number(), 9 } },
        // Between the two pictures: right after the first one's start tag.
        { Position { &paragraph, 4 }, { element_with_id(document, "i")->number(), 0 } },
        { Position { &paragraph, 5 }, { element_with_id(document, "j")->number(), 0 } },
        // The line break right after <pre> and each CR LF count as the browser counts them.
        { Position { &pre_text, 2 }, { pre.number(), 0 } },
        { Position { &pre_text, 8 }, { pre.number(), 5 } },
        // A character beyond the basic plane is one character.
        { Position { &pre_text, 15 }, { pre.number(), 12 } },
    };
    // Each case is checked both ways: position to place, then the place back to the same node and
    // offset.
    for (const Case& c : cases) {
        ViewPlace place = view_place(c.position);
        EXPECT_EQ(place.element, c.place.element) << c.place.characters;
        EXPECT_EQ(place.characters, c.place.characters) << c.place.element;
        Position back = engine_position(document, place);
        EXPECT_EQ(back.node, c.position.node) << c.place.element << " " << c.place.characters;
        EXPECT_EQ(back.offset, c.position.offset) << c.place.element << " " << c.place.characters;
    }
    // A number that names no element gives a position with a null node.
    EXPECT_EQ(engine_position(document, ViewPlace { 9999, 0 }).node, nullptr);
}

class ViewChangesTaking : public testing::Test {
protected:
    ViewChangesTaking()
    {
        // Attaching the log before loading records the load; the first take reports reload and
        // empties the log, so each test starts with nothing pending.
        document.add_observer(log);
        document.load("<html><head><title>t</title></head><body><h1 id=h>Title</h1>\n<p id=a>one <b>two</b></p>\n"
                      "<p id=b>three</p></body></html>");
        EXPECT_TRUE(take_view_changes(document, log, false).reload);
    }
    ~ViewChangesTaking() override { document.remove_observer(log); }

    Element& element(std::string_view id) { return *element_with_id(document, id); }

    Document document;
    ChangeLog log;
};

TEST_F(ViewChangesTaking, ATextChangeRewritesTheRunAroundIt)
{
    // Rewriting the first text of #a gives one patch for #a: after 0 means from its start, before
    // is the following b element, and html is the new text.
    editing::set_text(static_cast<Text&>(*element("a").firstChild()), "ONE ");
    ViewChanges changes = take_view_changes(document, log, false);
    EXPECT_FALSE(changes.reload);
    ASSERT_EQ(changes.children.size(), 1u);
    const ChildrenPatch& patch = changes.children[0];
    EXPECT_EQ(patch.parent, element("a").number());
    EXPECT_EQ(patch.after, 0u);
    EXPECT_EQ(patch.before, element("a").firstChild()->nextSibling()->number());
    EXPECT_EQ(patch.html, "ONE ");
    // A second take returns nothing, so taking empties the log.
    EXPECT_TRUE(take_view_changes(document, log, false).children.empty());
}

TEST_F(ViewChangesTaking, NewAndRemovedChildrenRewriteTheRunBetweenShownNeighbours)
{
    // Inserting a P before #b and removing #a change one run of body children; the patch runs from
    // #h to #b and rewrites everything between, including the two newline texts that stood around
    // #a.
    Element& paragraph = editing::new_element(document, "P");
    editing::insert_node(*document.body(), paragraph, &element("b"));
    editing::remove_node(element("a"));
    ViewChanges changes = take_view_changes(document, log, false);
    ASSERT_EQ(changes.children.size(), 1u);
    const ChildrenPatch& patch = changes.children[0];
    EXPECT_EQ(patch.parent, document.body()->number());
    EXPECT_EQ(patch.after, element("h").number());
    EXPECT_EQ(patch.before, element("b").number());
    EXPECT_EQ(patch.html, "\n\n<P data-t=\"" + std::to_string(paragraph.number()) + "\"></P>");
}

TEST_F(ViewChangesTaking, AnAttributeChangeSetsTheElementsAttributes)
{
    // An attribute change adds no children patch; the patch lists all the element's attributes,
    // the existing id first and the new one after it.
    element("b").set_attribute("align", "right");
    ViewChanges changes = take_view_changes(document, log, false);
    EXPECT_TRUE(changes.children.empty());
    ASSERT_EQ(changes.attributes.size(), 1u);
    EXPECT_EQ(changes.attributes[0].element, element("b").number());
    EXPECT_EQ(changes.attributes[0].attributes,
        (std::vector<std::pair<std::string, std::string>> { { "id", "b" }, { "align", "right" } }));
}

TEST_F(ViewChangesTaking, ChangesInsideNewContentGoWithIt)
{
    element("a").set_innerHTML("<i>x</i>");
    // Text edited inside content that was itself just inserted folds into that insertion's patch,
    // so one patch carries the final y.
    editing::set_text(static_cast<Text&>(*element("a").firstChild()->firstChild()), "y");
    ViewChanges changes = take_view_changes(document, log, false);
    ASSERT_EQ(changes.children.size(), 1u);
    EXPECT_EQ(changes.children[0].parent, element("a").number());
    EXPECT_EQ(changes.children[0].html, "<i data-t=\"" + std::to_string(element("a").firstChild()->number()) + "\">y</i>");
}

TEST_F(ViewChangesTaking, ChangesAroundTheHtmlElementShowThePageAnew)
{
    // A comment appended to the html element lies outside the body; the take asks for a reload
    // instead of patches, as a new load also does.
    document.append_child(*document.documentElement(), *document.create_comment(Span {}));
    EXPECT_TRUE(take_view_changes(document, log, false).reload);
    document.load("<p>x</p>");
    EXPECT_TRUE(take_view_changes(document, log, false).reload);
}

}  // namespace
}  // namespace platform::dhtml::view
