// Where a page's text names addresses: the attributes that hold a URL, a
// refresh meta tag's address and url(...) in style, found as the page reads;
// and found where they stand in the text the page writes after edits, what
// was found before kept with the page's source texts.
#include "platform/dhtml/Document.h"
#include "platform/dhtml/PageAddresses.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform::dhtml {
namespace {

// The text at each address of the page as it writes itself.
std::vector<std::string> addresses_of(const Document& document)
{
    AddressedPage page = addressed_page(document);
    EXPECT_EQ(page.html, document.serialize_with_generator());
    std::vector<std::string> found;
    for (const TextRange& range : page.addresses)
        found.push_back(page.html.substr(range.offset, range.length));
    return found;
}

struct AddressCase {
    const char* name;
    std::string page;
    std::vector<std::string> addresses;
};

void PrintTo(const AddressCase& c, std::ostream* os)
{
    *os << c.name;
}

const AddressCase k_pages[] = {
    {"AttributesThatHoldAnAddress",
     R"(<body background=back.jpg><a HREF="a.htm" title="t.htm"><img src='i.gif' alt="alt.gif" lowsrc=l.gif>)"
     R"(<form action="f.cgi"><object data=o.swf codebase=c/><blockquote cite=q.htm><img src="">)",
     {"back.jpg", "a.htm", "i.gif", "l.gif", "f.cgi", "o.swf", "c/", "q.htm"}},
    {"UrlsInStyle",
     R"(<style>p { background: url(p.gif) } b { background: URL( "b.gif" ) }</style>)"
     R"x(<p style="color: red; background: url('s.gif')">x</p>)x",
     {"p.gif", "b.gif", "s.gif"}},
    {"TheAddressOfARefreshMetaTag",
     R"(<meta http-equiv="Refresh" content="5; URL = 'next.htm'"><meta name=x content="url=no.htm">)"
     R"(<meta http-equiv=refresh content="0;url=go.htm">)",
     {"next.htm", "go.htm"}},
    {"NoneInScriptsCommentsTextOrOtherAttributes",
     R"x(<script>document.write('<img src="s.gif">')</script><!-- <img src=c.gif> -->)x"
     R"x(<p onclick="src='x.gif'" title="url(t.gif)">src=t.gif url(u.gif)</p><textarea><img src=x.gif></textarea>)x"
     R"(<xmp><a href=x.htm></xmp>)",
     {}},
};

class Addresses : public testing::TestWithParam<AddressCase> {};

TEST_P(Addresses, AreTheValuesThatNameAPlace)
{
    Document document;
    document.load(GetParam().page);
    EXPECT_EQ(addresses_of(document), GetParam().addresses);
}

INSTANTIATE_TEST_SUITE_P(Pages, Addresses, testing::ValuesIn(k_pages),
                         [](const auto& info) { return std::string(info.param.name); });

// After edits the page writes new text beside its source: each address is
// found where the written page holds it.
TEST(AddressesAfterEdits, StandWhereThePageWritesThem)
{
    Document document;
    document.load("<html><head><title>t</title></head><body><p>one</p><img src=a.gif><p>two</p>"
                  "<a href=b.htm>b</a></body></html>");
    // The generator meta tag goes into the head before every address.
    EXPECT_EQ(addresses_of(document), (std::vector<std::string>{"a.gif", "b.htm"}));
    auto* first = static_cast<Element*>(document.body()->firstChild());
    first->set_innerHTML("a much longer text <img src=new.gif> than before");
    EXPECT_EQ(addresses_of(document), (std::vector<std::string>{"new.gif", "a.gif", "b.htm"}));
    static_cast<Element*>(first->nextSibling())->set_attribute("src", "changed.gif");
    document.body()->set_innerHTML(document.serialize_with_generator() + "<embed src=end.wav>");
    EXPECT_EQ(addresses_of(document), (std::vector<std::string>{"new.gif", "changed.gif", "b.htm", "end.wav"}));
    // Another page read in its place is looked into afresh.
    document.load("<p>x</p><img src=other.gif>");
    EXPECT_EQ(addresses_of(document), (std::vector<std::string>{"other.gif"}));
}

}  // namespace
}  // namespace platform::dhtml
