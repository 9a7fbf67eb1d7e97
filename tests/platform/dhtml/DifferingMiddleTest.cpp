// A put of innerHTML whose text shares its start and end with the content as
// written parses only the differing middle: the children before and after stay
// the same nodes, and the tree is the one a whole parse builds.
#include "platform/dhtml/Document.h"
#include "platform/dhtml/DomDump.h"
#include "platform/error/Error.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace platform::dhtml {
namespace {

// The tree a put builds when it parses all of the text, and its HTML; nothing
// where the put refuses the text.
std::optional<std::pair<std::string, std::string>> whole_parse(std::string_view html)
{
    Document document;
    document.load("<html><head></head><body></body></html>");
    try {
        document.body()->set_innerHTML(html);
    } catch (const Error&) {
        return std::nullopt;
    }
    return std::pair { dump_tree(*document.body()), document.body()->innerHTML() };
}

std::vector<const Node*> children_of(const Node& parent)
{
    std::vector<const Node*> children;
    for (const Node* child = parent.firstChild(); child; child = child->nextSibling())
        children.push_back(child);
    return children;
}

struct Case {
    const char* before;
    const char* after;
    // How many children at the start and at the end stay the same nodes.
    std::size_t kept_first;
    std::size_t kept_last;
};

TEST(DifferingMiddle, KeepsTheChildrenOutsideTheChangeAndBuildsWhatAWholeParseBuilds)
{
    const Case cases[] = {
        // A typed character in the middle paragraph.
        { "<p>one</p><p>two</p><p>three</p>", "<p>one</p><p>twxo</p><p>three</p>", 1, 1 },
        // A new paragraph between two.
        { "<p>one</p><p>three</p>", "<p>one</p><p>two</p><p>three</p>", 1, 1 },
        // A paragraph taken out.
        { "<p>one</p><p>two</p><p>three</p>", "<p>one</p><p>three</p>", 1, 1 },
        // Text at the edges joins the middle: it is parsed again with it.
        { "a<b>b</b>c<i>d</i>e", "a<b>b</b>cX<i>d</i>e", 2, 2 },
        // A paragraph without its end tag is closed by what follows: it goes with the middle.
        { "<p>one<p>two</p><div>three</div>", "<p>one<p>tw0</p><div>three</div>", 0, 1 },
        // What ends a paragraph left open is parsed again with it.
        { "<p>one</p><p>two\n<table><tr><td>x</td></tr></table><p>three</p>",
            "<p>one</p><p>tw0\n<table><tr><td>x</td></tr></table><p>three</p>", 1, 1 },
        // A middle that leaves an element open takes what follows into it: no part is kept.
        { "<p>one</p><b>two</b><p>three</p>", "<p>one</p><b>two<p>three</p>", 0, 0 },
        // A middle that opens a comment swallows the rest.
        { "<p>one</p><p>two</p><p>three</p>", "<p>one</p><!--<p>two</p><p>three</p>", 0, 0 },
        // A comment left open at the end is no clean end of the kept start.
        { "<p>one</p><!--x", "<p>one</p><!--x-->y", 1, 0 },
        // A tag whose attribute's quote the middle leaves open takes what follows.
        { "<p>one</p><i>x</i><p>two</p>", "<p>one</p><i>x</i><b title=\"<p>two</p>", 0, 0 },
        // Table rows.
        { "<table><tr><td>a</td></tr></table><p>z</p>", "<table><tr><td>ab</td></tr></table><p>z</p>", 0, 1 },
        // The same text: nothing is parsed again.
        { "<p>one</p><p>two</p>", "<p>one</p><p>two</p>", 2, 0 },
    };
    for (const Case& c : cases) {
        Document document;
        document.load(std::string("<html><head></head><body>") + c.before + "</body></html>");
        Element& body = *document.body();
        std::vector<const Node*> before = children_of(body);
        body.set_innerHTML(c.after);
        std::vector<const Node*> after = children_of(body);
        EXPECT_EQ(body.innerHTML(), c.after) << c.after;
        EXPECT_EQ(dump_tree(body), whole_parse(c.after).value().first) << c.after;
        std::size_t first = 0;
        while (first < before.size() && first < after.size() && before[first] == after[first])
            ++first;
        std::size_t last = 0;
        while (last < before.size() - first && last < after.size() - first &&
               before[before.size() - 1 - last] == after[after.size() - 1 - last])
            ++last;
        EXPECT_EQ(first, c.kept_first) << c.after;
        EXPECT_EQ(last, c.kept_last) << c.after;
    }
}

TEST(DifferingMiddle, RefusesAMiddleThatWouldReadAllThatFollowsAndKeepsTheContent)
{
    const char* puts[] = {
        // The middle runs to the end of the content.
        "<p>one</p><p>two</p><plaintext>x",
        // The middle stands before a kept end.
        "<p>one</p><plaintext><p>two</p>",
    };
    for (const char* put : puts) {
        Document document;
        document.load("<html><head></head><body><p>one</p><p>two</p></body></html>");
        Element& body = *document.body();
        std::vector<const Node*> before = children_of(body);
        EXPECT_THROW(body.set_innerHTML(put), Error) << put;
        EXPECT_EQ(children_of(body), before) << put;
        EXPECT_EQ(body.innerHTML(), "<p>one</p><p>two</p>") << put;
    }
}

// A text cut off in a tag ("<h1") that other text follows is written with
// that tag escaped only once the other text is written: the places of the
// children are then no longer where they were written first.
TEST(DifferingMiddle, AChildThatChangesWhatWasWrittenBeforeItLeavesThePutToAWholeParse)
{
    Document document;
    document.load("<p&a&b</p><ul><--!>K");
    Element& body = *document.body();
    body.set_innerHTML(document.serialize_with_generator() + "i>two</ul<h1");
    body.set_innerHTML("<ul><->q<li>one_<boo</-!>K</ul>i>two</ul<h1");
    body.set_innerHTML(document.serialize_with_generator() + "</x>");
    ASSERT_EQ(body.innerHTML(), "<ul><->q<li>one_<boo</-!>K</ul>i>two&lt;/ul&lt;h1</x>");
    const std::string put = "<ul><->w6<liq<li>one_<boo</-!>K</ul>i>two&lt;/ul&lt;h1</x>";
    body.set_innerHTML(put);
    EXPECT_EQ(body.innerHTML(), put);
    EXPECT_EQ(dump_tree(body), whole_parse(put).value().first);
}

// Random changes of a page's text, put one after another, each compared with
// the tree a whole parse of the same text builds.
TEST(DifferingMiddle, RandomChangesBuildWhatAWholeParseBuilds)
{
    const std::string pieces[] = { "<p>", "</p>", "<b>", "</b>", "<li>", "<ul>", "</ul>", "<table>", "<tr>",
        "<td>", "</td>", "</table>", "<br>", "<!--", "-->", "<!-- c -->", "<", ">", "&amp;", "x", " ", "\n",
        "<script>", "</script>", "<div>", "</div>", "<font color=red>", "</font>", "<img src=a.gif>", "</x>",
        "<svg>", "</svg>", "<title>", "</title>", "<body>", "<?x>", "<!DOCTYPE html>", "word", "<plaintext>" };
    std::mt19937 random(11);
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int kept_some = 0;
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        Document document;
        std::string content;
        for (int i = 0; i < 60; ++i)
            content += pieces[below(std::size(pieces))];
        document.load("<html><head></head><body></body></html>");
        Element& body = *document.body();
        try {
            body.set_innerHTML(content);
        } catch (const Error&) {
            // Content that would take in what follows the body: the edits start from an empty body.
        }
        for (int edit = 0; edit < 25; ++edit) {
            content = body.innerHTML();
            std::size_t at = below(content.size() + 1);
            std::size_t removed = below(4) == 0 ? std::min<std::size_t>(below(12), content.size() - at) : 0;
            content.replace(at, removed, below(3) == 0 ? std::string() : pieces[below(std::size(pieces))]);
            const Node* first = body.firstChild();
            std::string tree_before = dump_tree(body);
            auto whole = whole_parse(content);
            try {
                body.set_innerHTML(content);
            } catch (const Error&) {
                // Refused as a whole parse refuses it, the content stays as it was.
                ASSERT_FALSE(whole) << "round " << round << " edit " << edit << "\n" << content;
                ASSERT_EQ(dump_tree(body), tree_before) << "round " << round << " edit " << edit;
                ++refused;
                continue;
            }
            kept_some += first && body.firstChild() == first;
            ASSERT_TRUE(whole) << "round " << round << " edit " << edit << "\n" << content;
            ASSERT_EQ(dump_tree(body), whole->first) << "round " << round << " edit " << edit << "\n" << content;
            ASSERT_EQ(body.innerHTML(), whole->second) << "round " << round << " edit " << edit;
        }
    }
    EXPECT_GT(kept_some, 100) << kept_some;
    // Refusals were tried too.
    EXPECT_GT(refused, 0) << refused;
}

}  // namespace
}  // namespace platform::dhtml
