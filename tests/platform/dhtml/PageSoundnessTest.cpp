// What the engine writes, it reads back the same: pages as the editor appends
// to them (the active element's innerHTML put to DocumentHTML and a fragment),
// and pages whose structure the tree builder has to complete.
#include "platform/dhtml/DesignEngine.h"
#include "platform/dhtml/ReadBack.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform::dhtml {
namespace {

struct AppendCase {
    const char* name;
    std::string page;
    std::vector<std::string> fragments;
    std::string expected;  // the page written afterwards
};

void PrintTo(const AppendCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string k_bom = "\xEF\xBB\xBF";

const AppendCase k_appends[] = {
    {"TheHeadStaysOutOfTheBodyOfAPageWithoutItsTags", "<!DOCTYPE html><title>T</title><p>x</p>", {"<h1>Heading 1"},
     "<!DOCTYPE html><title>T</title><p>x</p><h1>Heading 1"},
    {"AByteOrderMarkLeavesTheHeadAHead", k_bom + "<title>T</title><p>x</p>", {"<h1>Heading 1"},
     k_bom + "<title>T</title><p>x</p><h1>Heading 1"},
    {"BlanksAfterTheHtmlEndTagStayThere", "<html><body><p>x</p></body></html>\r\n",
     {" <!-- Created with Brenix HTML Editor --> "},
     "<html><body><p>x</p> <!-- Created with Brenix HTML Editor --> </body></html>\r\n"},
    {"WhatFollowsTheBodyStaysWhereItIs",
     "<html><body><p>x</p></body><script>track()</script></html>\n<p>stray</p>\n", {"<h1>Heading 1"},
     "<html><body><p>x</p><h1>Heading 1</body><script>track()</script></html>\n<p>stray</p>\n"},
    {"WhatFollowsTheHtmlStaysAfterIt",
     "<html><body><p>x</p></body></html>\r\n<!-- counter -->\r\n<script src=count.js></script>\r\n",
     {" <!-- Created with Brenix HTML Editor --> "},
     "<html><body><p>x</p> <!-- Created with Brenix HTML Editor --> </body></html>\r\n<!-- counter -->\r\n"
     "<script src=count.js></script>\r\n"},
    // A character reference that ends the page's text stays one: as written
    // where what follows cannot read into it, else given its semicolon.
    {"AReferenceFirstInThePageStaysOne", "&#9", {"<h1>Heading 1"}, "&#9<h1>Heading 1"},
    {"ANamedReferenceStaysAsWritten", "FOO&gtBAR", {" <!-- note --> "}, "FOO&gtBAR <!-- note --> "},
    {"ANumericReferenceStaysAsWritten", "<p>&#x41", {" <!-- note --> "}, "<p>&#x41</p> <!-- note --> "},
    {"AReferenceBeyondUnicodeStaysAsWritten", "&#11111111111", {" <!-- note --> "}, "&#11111111111 <!-- note --> "},
    {"AReferenceTextWouldReadIntoGetsItsSemicolon", "&#x4", {"1&gt", "BAR"}, "&#x4;1&gt;BAR"},
    {"AnAmpersandThatStartsNoReferenceIsEscaped", "&am", {"p;"}, "&amp;amp;"},
    {"AScriptLeftOpenIsClosedOnceSomethingFollows", "<p>x</p><script>go()", {"<h1>Heading 1"},
     "<p>x</p><script>go()</script><h1>Heading 1"},
    {"TheEditorsOwnScriptThenAHeading", "<html><body><p>x</p></body></html>",
     {"<Script language=javascript>", "<h1>Heading 1"},
     "<html><body><p>x</p><Script language=javascript></Script><h1>Heading 1</body></html>"},
    {"ATextAreaLeftOpenIsClosedOnceSomethingFollows", "<p>x</p>", {"<Textarea>", "<h1>Heading 1"},
     "<p>x</p><Textarea></Textarea><h1>Heading 1"},
    {"ACommentLeftOpenIsClosedOnceSomethingFollows", "<p>x</p><!-- note", {"<h1>Heading 1"},
     "<p>x</p><!-- note--><h1>Heading 1"},
    {"AParagraphLeftOpenIsClosedOnceSomethingFollows", "<p>x", {"&copy;"}, "<p>x</p>&copy;"},
    {"PlaintextReadsTheFragmentAsItsText", "<p>x</p><plaintext>a", {"<h1>Heading 1"},
     "<p>x</p><plaintext>a<h1>Heading 1"},
};

class Appending : public testing::TestWithParam<AppendCase> {};

TEST_P(Appending, KeepsEachPartOnceAndReadsBackTheSame)
{
    const AppendCase& c = GetParam();
    DesignEngine engine;
    engine.DOM().load(c.page);
    for (const std::string& fragment : c.fragments) {
        Element& active = *engine.DOM().activeElement();
        active.set_innerHTML(engine.DocumentHTML() + fragment);
    }
    EXPECT_EQ(engine.DOM().serialize(), c.expected);
    EXPECT_EQ(read_back_difference(engine.DOM()), "");
}

INSTANTIATE_TEST_SUITE_P(Pages, Appending, testing::ValuesIn(k_appends),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Appending, NothingFollowingAnOpenScriptLeavesItAsWritten)
{
    DesignEngine engine;
    engine.DOM().load("<p>x</p><script>go()");
    EXPECT_EQ(engine.DOM().body()->innerHTML(), "<p>x</p><script>go()");
    EXPECT_EQ(engine.DOM().serialize(), "<p>x</p><script>go()");
}

struct StructureCase {
    const char* name;
    std::string page;
    std::string body;  // the body's innerHTML
};

void PrintTo(const StructureCase& c, std::ostream* os)
{
    *os << c.name;
}

const StructureCase k_structures[] = {
    {"ABodyInATemplateAfterTheHead", "<head></head><template><body>", ""},
    {"NoscriptLeftOpenInTheHead", "<noscript></head>l<body>", "l<body>"},
    {"ATemplateInTheHeadKeepsItsContent",
     "<head><template><p>in template</p></template></head><body><p>b</p></body>", "<p>b</p>"},
    {"ATemplateLeftOpenInTheHead", "<html><head><template>x<p>y", ""},
};

class Structure : public testing::TestWithParam<StructureCase> {};

// Every page has a body, the active element; what the code view puts there
// stays there when the page is written and read again.
TEST_P(Structure, EveryPageHasABodyThatTakesContent)
{
    const StructureCase& c = GetParam();
    DesignEngine engine;
    engine.set_DocumentHTML(c.page);
    Element* active = engine.DOM().activeElement();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->tagName(), "BODY");
    EXPECT_EQ(active->innerHTML(), c.body);
    active->set_innerHTML("<p>typed</p>");
    EXPECT_EQ(read_back_difference(engine.DOM()), "");
    DesignEngine saved;
    saved.set_DocumentHTML(engine.DocumentHTML());
    EXPECT_EQ(saved.DOM().body()->innerHTML(), "<p>typed</p>");
}

INSTANTIATE_TEST_SUITE_P(Pages, Structure, testing::ValuesIn(k_structures),
                         [](const auto& info) { return std::string(info.param.name); });

// Head content after the page closed its html: the empty body reading makes
// at the end needs no tag of its own.
TEST(Loading, HeadContentAfterTheHtmlEndTagIsWrittenAsItWas)
{
    for (std::string page : {"<html></html><title>x</title>", "<html></html><script>go()</script>",
                             "<html><head></head></html><script>go()", "<html></html><?-- ><script><!--<script <",
                             "<head></html>", "<html></html>", "<head></html><head>", "<head></html><meta>"}) {
        DesignEngine engine;
        engine.DOM().load(page);
        EXPECT_EQ(engine.DOM().serialize(), page);
        EXPECT_EQ(read_back_difference(engine.DOM()), "") << page;
    }
}

// A body emptied in an html the page closed before head content or a second
// head: its tag keeps it there.
TEST(Putting, AnEmptiedBodyBeforeHeadContentAfterTheHtml)
{
    for (std::string after : {"<noframes>", "<head>"}) {
        DesignEngine engine;
        engine.DOM().load("x</html>" + after);
        engine.DOM().body()->set_innerHTML("");
        EXPECT_EQ(engine.DOM().serialize(), "<HTML><BODY></html>" + after);
        EXPECT_EQ(read_back_difference(engine.DOM()), "") << after;
    }
}

// The generator meta tag goes where it stays an element: reading the page
// with it and writing it again adds no second one.
TEST(GeneratorMetaTag, StaysAnElementAfterACommentLeftOpen)
{
    for (std::string page : {"<!DOCTYPE html><!--x--", "<!DOCTYPE html><!--x", "<!--", "<!DOCTYPE html"}) {
        DesignEngine engine;
        engine.set_DocumentHTML(page);
        std::string once = engine.DocumentHTML();
        engine.set_DocumentHTML(once);
        EXPECT_EQ(engine.DocumentHTML(), once) << page;
        EXPECT_EQ(read_back_difference(engine.DOM()), "") << page;
    }
}

}  // namespace
}  // namespace platform::dhtml
