// The document's tree primitives report to the change log where the page
// changed, at the nodes its view shows.
#include "platform/dhtml/ChangeLog.h"
#include "platform/dhtml/Document.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform::dhtml {
namespace {

class ChangeLogging : public testing::Test {
protected:
    ChangeLogging()
    {
        document.add_observer(log);
        document.load("<html><head><title>t</title></head><body><p id=a>one <b>two</b></p><p id=b>three</p></body></html>");
        log.taken(document);
    }
    ~ChangeLogging() override { document.remove_observer(log); }

    Element& body() { return *document.body(); }
    Element& first() { return static_cast<Element&>(*body().firstChild()); }
    Element& second() { return static_cast<Element&>(*first().nextSibling()); }
    // The changes by the serialized node they stand at.
    std::map<std::string, int> changes()
    {
        std::map<std::string, int> found;
        for (auto [node, places] : log.changes())
            found[node->is_element() ? static_cast<Element*>(node)->tagName() + "#" + static_cast<Element*>(node)->id()
                                     : std::string(document.text_of(node->source()))] = places;
        return found;
    }

    Document document;
    ChangeLog log;
};

TEST_F(ChangeLogging, AFreshLogAndALoadStandForTheWholePage)
{
    ChangeLog fresh;
    EXPECT_TRUE(fresh.replaced());
    EXPECT_FALSE(log.replaced());
    document.load("<p>new</p>");
    EXPECT_TRUE(log.replaced());
    EXPECT_TRUE(log.changes().empty());
    log.taken(document);
    EXPECT_TRUE(log.shown(*document.body()));
}

TEST_F(ChangeLogging, ANodePutIntoAShownParentIsNewThere)
{
    Element& paragraph = *document.create_element(Element::Kind::implied, Tag::p, Span {}, 0, Document::Content::taken);
    document.insert_before(body(), paragraph, &second());
    EXPECT_FALSE(log.shown(paragraph));
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "P#", ChangeLog::node } }));
    // What is put into the new node is not recorded: the view takes the new node whole.
    document.append_child(paragraph, *document.create_text(Span {}));
    EXPECT_EQ(log.changes().size(), 1u);
}

TEST_F(ChangeLogging, ARemovedNodeLeavesItsPlaceBetweenItsNeighbours)
{
    document.destroy(second());
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "P#a", ChangeLog::after } }));
    document.destroy(first());
    // The neighbour recorded first is gone with its change; the parent lost all.
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "BODY#", ChangeLog::children } }));
}

TEST_F(ChangeLogging, AFirstChildRemovedLeavesItsPlaceBeforeTheNext)
{
    Node* text = first().firstChild();
    document.destroy(*text);
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "B#", ChangeLog::before } }));
}

TEST_F(ChangeLogging, ChangedMarkupIsRecordedAtItsNode)
{
    first().set_attribute("align", "center");
    document.set_source(*first().firstChild(), Span {});
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "P#a", ChangeLog::start_tag }, { "", ChangeLog::node } }));
}

TEST_F(ChangeLogging, AMovedNodeIsNewWhereItGoes)
{
    Node& bold = *first().lastChild();
    std::uint32_t shown_number = bold.number();
    document.detach(bold);
    document.append_child(second(), bold);
    EXPECT_NE(bold.number(), shown_number);
    EXPECT_FALSE(log.shown(bold));
    auto found = changes();
    EXPECT_EQ(found["B#"], ChangeLog::node);
    EXPECT_EQ(found["one "], ChangeLog::after);
}

TEST_F(ChangeLogging, TakingTheChangesShowsTheNodesMadeMeanwhile)
{
    first().set_innerHTML("<i>new</i>");
    Node& italic = *first().firstChild();
    EXPECT_FALSE(log.shown(italic));
    log.taken(document);
    EXPECT_TRUE(log.changes().empty());
    EXPECT_TRUE(log.shown(italic));
}

// Every log on a document hears every change; each keeps what its own view
// has not taken yet.
TEST_F(ChangeLogging, EachViewsLogKeepsItsOwnChanges)
{
    ChangeLog other;
    document.add_observer(other);
    other.taken(document);
    first().set_attribute("align", "center");
    log.taken(document);
    second().set_attribute("align", "right");
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "P#b", ChangeLog::start_tag } }));
    EXPECT_EQ(other.changes().size(), 2u);
    EXPECT_EQ(other.changes().at(&first()), ChangeLog::start_tag);
    // A node freed goes from every log.
    document.destroy(second());
    EXPECT_EQ(changes(), (std::map<std::string, int> { { "P#a", ChangeLog::after } }));
    EXPECT_EQ(other.changes().size(), 1u);
    EXPECT_EQ(other.changes().at(&first()), ChangeLog::start_tag | ChangeLog::after);
    document.remove_observer(other);
}

}  // namespace
}  // namespace platform::dhtml
