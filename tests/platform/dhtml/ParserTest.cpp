// Golden tests: a page, the tree it reads as, and the page written back.
#include "platform/dhtml/Document.h"
#include "platform/dhtml/DomDump.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::dhtml {
namespace {

// One golden case: name becomes the test's name, page is the input, and tree is the expected
// dump_tree text. In that text each line starts with "| ", each level of depth adds two spaces,
// "(implied)" marks an element built without a tag in the page, attributes sit under their element
// as name="value", and text appears in quotes. For example, "Hello <b>world</b>" gives implied
// html, head and body, then the text and the b element.
struct Golden {
    const char* name;
    const char* page;
    const char* tree;
};

// Every page here must also serialize back byte for byte, so the cases pair a tree shape with the
// leniency that keeps the source. End tags that close nothing stay as nodes, an unfinished tag
// stays text, and text inside a table stays in the table. A tag name that holds quotes reads as
// one lowercased element, and its quoted words split at spaces into attribute names with empty
// values.
const Golden k_goldens[] = {
    {"ImpliedFrame", "Hello <b>world</b>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     \"Hello \"\n"
     "|     <b>\n"
     "|       \"world\"\n"},
    {"ParagraphsAndListItemsEndThemselves", "<body><p>one<p>two<ul><li>a<li>b</ul>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body>\n"
     "|     <p>\n"
     "|       \"one\"\n"
     "|     <p>\n"
     "|       \"two\"\n"
     "|     <ul>\n"
     "|       <li>\n"
     "|         \"a\"\n"
     "|       <li>\n"
     "|         \"b\"\n"},
    {"TableWithoutEndTagsStaysInPlace", "<body><table border=1><tr><td>a<td>b<tr><td>c</table>x",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body>\n"
     "|     <table>\n"
     "|       border=\"1\"\n"
     "|       <tr>\n"
     "|         <td>\n"
     "|           \"a\"\n"
     "|         <td>\n"
     "|           \"b\"\n"
     "|       <tr>\n"
     "|         <td>\n"
     "|           \"c\"\n"
     "|     \"x\"\n"},
    {"TextInsideATableIsNotMoved", "<table>lost<tr><td>cell</table>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <table>\n"
     "|       \"lost\"\n"
     "|       <tr>\n"
     "|         <td>\n"
     "|           \"cell\"\n"},
    {"PageStampStaysInTheHead",
     "<HTML><HEAD><App.Dev-\"Brenix\" App.Name-\"HTML Editor\" App.ver-\"5.0\" App.Id-\"CALYRA2013BX\">"
     "<TITLE>T</TITLE></HEAD><BODY>b</BODY></HTML>",
     "| <html>\n"
     "|   <head>\n"
     "|     <app.dev-\"brenix\">\n"
     "|       app.name-\"html=\"\"\n"
     "|       editor\"=\"\"\n"
     "|       app.ver-\"5.0\"=\"\"\n"
     "|       app.id-\"calyra2013bx\"=\"\"\n"
     "|     <title>\n"
     "|       \"T\"\n"
     "|   <body>\n"
     "|     \"b\"\n"},
    {"PageStampBeforeTheDocumentStaysFirst",
     "<App.Dev-\"Brenix\"><HTML><BODY>b</BODY></HTML>",
     "| <app.dev-\"brenix\">\n"
     "| <html>\n"
     "|   <head> (implied)\n"
     "|   <body>\n"
     "|     \"b\"\n"},
    {"EndTagsThatCloseNothingStayWhereTheyStand", "<div>a</span>b</div></p>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <div>\n"
     "|       \"a\"\n"
     "|       </span>\n"
     "|       \"b\"\n"
     "|     </p>\n"},
    {"ScriptAndStyleAreText", "<script>if (a < b) document.write('</b>');</script><style>p > b {}</style>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|     <script>\n"
     "|       \"if (a < b) document.write('</b>');\"\n"
     "|     <style>\n"
     "|       \"p > b {}\"\n"
     "|   <body> (implied)\n"},
    {"ScriptInsideACommentHidesTheNextScriptEnd", "<script><!--<script></script>--></script>x",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|     <script>\n"
     "|       \"<!--<script></script>-->\"\n"
     "|   <body> (implied)\n"
     "|     \"x\"\n"},
    {"CdataInSvgIsText", "<svg><![CDATA[a<b]]>c</svg>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <svg>\n"
     "|       \"a<bc\"\n"},
    {"TitleAndTextareaDecodeReferencesOnly", "<title>a &amp; <b></title><textarea>&lt;p&gt;</textarea>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|     <title>\n"
     "|       \"a & <b>\"\n"
     "|   <body> (implied)\n"
     "|     <textarea>\n"
     "|       \"<p>\"\n"},
    {"AttributesInEveryQuotingStyle", "<p a=1 B='two' c=\"th ree\" d e = f g=&amp;h&copy>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <p>\n"
     "|       a=\"1\"\n"
     "|       b=\"two\"\n"
     "|       c=\"th ree\"\n"
     "|       d=\"\"\n"
     "|       e=\"f\"\n"
     "|       g=\"&h\xC2\xA9\"\n"},
    {"LegacyMarkup", "<FONT face=Arial color=red>x<MARQUEE>y</MARQUEE></FONT>",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <font>\n"
     "|       face=\"Arial\"\n"
     "|       color=\"red\"\n"
     "|       \"x\"\n"
     "|       <marquee>\n"
     "|         \"y\"\n"},
    {"ContentAfterTheBodyStaysAfterIt", "<html><body>a</body> <p>b</html><!--c-->",
     "| <html>\n"
     "|   <head> (implied)\n"
     "|   <body>\n"
     "|     \"a\"\n"
     "|   \" \"\n"
     "|   <p>\n"
     "|     \"b\"\n"
     "| <!-- c -->\n"},
    {"DoctypeCommentsAndReferences", "<!DOCTYPE html><!-- hi --><p>&lt;&#65;&#x42;&nbsp;&bogus;</p>",
     "| <!DOCTYPE html>\n"
     "| <!--  hi  -->\n"
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <p>\n"
     "|       \"<AB\xC2\xA0&bogus;\"\n"},
    {"UnfinishedTagIsKeptAsText", "<p>a<b class=\"x",
     "| <html> (implied)\n"
     "|   <head> (implied)\n"
     "|   <body> (implied)\n"
     "|     <p>\n"
     "|       \"a<b class=\"x\"\n"},
    {"HeadContentAfterTheHeadStaysWhereItStands", "<head></head>\n<link rel=x><p>",
     "| <html> (implied)\n"
     "|   <head>\n"
     "|   \"\n\"\n"
     "|   <link>\n"
     "|     rel=\"x\"\n"
     "|   <body> (implied)\n"
     "|     <p>\n"},
};

class ParserGolden : public testing::TestWithParam<Golden> {};

TEST_P(ParserGolden, ReadsAsTheTreeAndWritesBackTheSameBytes)
{
    const Golden& golden = GetParam();
    Document document;
    document.load(golden.page);
    // The tree shows how the page was understood; the check after it proves that this
    // understanding lost none of the source's spelling, case, quoting or missing end tags.
    EXPECT_EQ(dump_tree(document), golden.tree);
    EXPECT_EQ(document.serialize(), golden.page);
}

// Case names become the gtest test names, so each must be unique and made only of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Pages, ParserGolden, testing::ValuesIn(k_goldens),
                         [](const testing::TestParamInfo<Golden>& info) { return info.param.name; });

// A page in an old editor style: upper-case tags, unquoted attributes, CRLF line ends, implied end
// tags for TD and P, UTF-8 in the title, and a script whose comment holds markup.
TEST(Parser, GeneratedLegacyPageRoundTrips)
{
    std::string page = "<HTML><HEAD>\r\n<META content=\"text/html; charset=windows-1252\" http-equiv=Content-Type>\r\n"
                       "<TITLE>Caf\xC3\xA9</TITLE></HEAD>\r\n<BODY bgColor=#ffffff>\r\n"
                       "<TABLE border=0 cellPadding=2><TBODY>\r\n<TR>\r\n<TD vAlign=top>a&nbsp;b\r\n<TD>c</TD></TR></TBODY></TABLE>\r\n"
                       "<P align=center><FONT face=\"Times New Roman\" size=3>x</FONT>\r\n<P>&copy; 2013\r\n"
                       "<INPUT TYPE=Button Value=Button ><Select Name= Combo> <Option selected>1<Option>2"
                       "<Script language=javascript><!-- var s = '<p>'; //--></Script></BODY></HTML>\r\n";
    Document document;
    document.load(page);
    EXPECT_EQ(document.serialize(), page);
    // Four sibling steps from the body's first child pass text and element nodes alike; the node
    // reached must be an element, which fixes how the body's content was split into children.
    EXPECT_EQ(document.body()->firstChild()->nextSibling()->nextSibling()->nextSibling()->nextSibling()->type(),
              NodeType::element);
}

TEST(Parser, DeeplyNestedPageNeitherOverflowsNorLosesBytes)
{
    // 200000 div-span pairs give 400000 nested elements. Only 1000 of the divs are closed, and
    // each </p> before them has no open p to end, so it stays as a node.
    std::string page;
    for (int i = 0; i < 200000; ++i)
        page += "<div><span>";
    page += "x";
    for (int i = 0; i < 1000; ++i)
        page += "</p></div>";
    Document document;
    document.load(page);
    EXPECT_EQ(document.serialize(), page);
    // The same text, set as the body's innerHTML, must also read back unchanged, so fragment
    // parsing keeps both the depth and the stray end tags.
    document.body()->set_innerHTML(page);
    EXPECT_EQ(document.body()->innerHTML(), page);
}

}  // namespace
}  // namespace platform::dhtml
