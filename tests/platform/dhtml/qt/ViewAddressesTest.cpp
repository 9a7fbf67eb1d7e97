// The addresses under which the design view reads its pages and their files.
#include "platform/dhtml/qt/PageSchemeHandler.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform::dhtml::qt {
namespace {

// The view reads a page under an address of its own against which the page's
// relative addresses resolve as against the page's; its files come back as paths.
TEST(ViewAddresses, APagesAddressAndItsFiles)
{
    struct Case {
        std::string_view page;
        const char* view;
    };
    const Case cases[] = {
        { "C:\\Site\\index.html", "c:/Site/index.html?tessary-page=3" },
        { "file:///C:/My%20Site/a.htm", "c:/My%20Site/a.htm?tessary-page=3" },
        { "/home/user/page.html", "tessary:/home/user/page.html?tessary-page=3" },
        { "", "tessary:/?tessary-page=3" },
        { "http://example.com/dir/page.html?x=1", "tessary-http://example.com/dir/page.html?tessary-page=3" },
        { "https://example.com/", "tessary-https://example.com/?tessary-page=3" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(view_url(c.page, 3).toEncoded().toStdString(), c.view) << c.page;
    EXPECT_EQ(file_of(QUrl("c:%5Csite%5Ca.gif")), "C:\\site\\a.gif");
    EXPECT_EQ(file_of(QUrl("c:/site/img/a%20b.gif")), "C:/site/img/a b.gif");
    EXPECT_EQ(file_of(QUrl("tessary:/home/user/a.gif")), "/home/user/a.gif");
    EXPECT_EQ(file_of(QUrl("http://example.com/a.gif")), "");
}

}  // namespace
}  // namespace platform::dhtml::qt
