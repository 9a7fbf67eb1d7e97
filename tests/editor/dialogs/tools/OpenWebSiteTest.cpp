#include "ToolsFixture.h"
#include "editor/dialogs/Form4.h"

namespace editor::testing {
namespace {

constexpr std::string_view k_site = "<html><head><title>Remote Page</title></head><body><p>Far</p></body></html>";

class OpenWebSite : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        write_native(native("C:\\web\\site.html"), k_site);
        main().c.set_FileName("C:\\old\\page.html");
        main().set_Caption("page.html - Brenix HTML Editor");
        main().Text1.set_Text("C:\\old\\page.html");
    }
};

TEST_F(OpenWebSite, StartsFromItsDesignValues)
{
    Form4& dialog = open<Form4>();
    EXPECT_EQ(dialog.Caption(), " Open Web Site");
    EXPECT_EQ(dialog.Text1.Text(), "http://www.");
    EXPECT_EQ(dialog.Label1.Caption(), "Note : Page loading time depends on your connection speed.");
}

TEST_F(OpenWebSite, LoadShowsThePageAsTheNewUntitledDocument)
{
    Form4& dialog = open<Form4>();
    const std::string address = "file:///" + native("C:\\web\\site.html").string();
    dialog.Text1.set_Text(address);
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_NE(view().DocumentHTML().find("<p>Far</p>"), std::string::npos);
    EXPECT_EQ(main().c.FileName(), "");
    EXPECT_EQ(main().Caption(), "Remote Page [ Design ] - Brenix HTML Editor v5.0.0");
    EXPECT_EQ(main().Text1.Text(), "C:\\old\\page.html");
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(OpenWebSite, AnEmptyAddressAsksForOneAndKeepsTheWindowOpen)
{
    Form4& dialog = open<Form4>();
    dialog.Text1.set_Text("");
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> { R"(msgbox "Brenix HTML Editor" "Enter Website URL." ok exclamation -> ok)" });
    EXPECT_TRUE(dialog.loaded());
    EXPECT_EQ(main().c.FileName(), "C:\\old\\page.html");
}

// A page that cannot be loaded leaves everything as it was: the document, the
// current file, the caption, and the window open for another address.
TEST_F(OpenWebSite, AnAddressThatCannotBeLoadedChangesNothing)
{
    const std::string before = view().DocumentHTML();
    Form4& dialog = open<Form4>();
    dialog.Text1.set_Text("C:\\web\\missing.html");
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(view().DocumentHTML(), before);
    EXPECT_EQ(main().c.FileName(), "C:\\old\\page.html");
    EXPECT_EQ(main().Caption(), "page.html - Brenix HTML Editor");
    EXPECT_TRUE(dialog.loaded());
    EXPECT_TRUE(take_transcript().empty());
}

TEST_F(OpenWebSite, CancelAndTheCloseBoxCloseWithoutLoading)
{
    const std::string before = view().DocumentHTML();
    Form4& dialog = open<Form4>();
    ASSERT_TRUE(input::click(dialog.Command2));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());

    open<Form4>();
    ASSERT_TRUE(input::close(dialog));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(view().DocumentHTML(), before);
    EXPECT_EQ(main().c.FileName(), "C:\\old\\page.html");
}

} // namespace
} // namespace editor::testing
