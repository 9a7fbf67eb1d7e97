/*
 * Tests the mail-link dialog, whose build appends an anchor with a mailto address and a link name
 * after a leading space. Both boxes must be non-empty; otherwise a message box is shown and
 * nothing is appended. Unlike the other insert dialogs, the build does not refresh the code view,
 * and the address goes into the attribute as typed, quotes included.
 */
#include "editor/dialogs/Form22.h"

#include "InsertDialogFixture.h"

namespace editor::testing {
namespace {

class MailLinkDialog : public InsertDialogTest {
protected:
    Form22& dialog() { return platform::forms::form<Form22>(); }
};

TEST_F(MailLinkDialog, OpensWithItsDesignValues)
{
    open<Form22>();
    EXPECT_EQ(dialog().Caption(), "  Email link");
    EXPECT_EQ(dialog().Width(), 4680);
    EXPECT_EQ(dialog().Height(), 3330);
    EXPECT_EQ(dialog().Text1.Text(), "someone@example.com");
    EXPECT_EQ(dialog().Text3.Text(), "Send E-mail");
    EXPECT_EQ(dialog().Text2.Text(), "\"");
    EXPECT_FALSE(dialog().Text2.Visible());
}

// The build itself does not refresh the code view: with the code view leading,
// the design view's display change leaves it alone as well.
TEST_F(MailLinkDialog, BuildAppendsTheLinkAndLeavesTheCodeViewAsItWas)
{
    open<Form22>();
    main().isfoc = 1;
    std::string code_before = main().Text4.Text();
    dialog().Text1.set_Text("me@site.org");
    dialog().Text3.set_Text("Write to me");
    input::click(dialog().Command1);
    expect_appended("<a href=\"mailto:me@site.org\"> Write to me</a>");
    EXPECT_EQ(main().Text4.Text(), code_before);
    EXPECT_TRUE(dialog().Visible());
    // An empty transcript shows that no message box was raised by a build with both boxes filled.
    EXPECT_TRUE(take_transcript().empty());
}

TEST_F(MailLinkDialog, AnEmptyFieldShowsTheMessageAndAppendsNothing)
{
    // One case per empty field; each case opens a fresh dialog and closes it with Command2 at the
    // end, and queue_answer supplies the OK for its message box.
    for (auto [address, name] : { std::pair { "", "Link" }, std::pair { "me@site.org", "" } }) {
        open<Form22>();
        std::string before = body();
        dialog().Text1.set_Text(address);
        dialog().Text3.set_Text(name);
        take_transcript();
        backend().queue_answer(platform::forms::Answer::ok);
        input::click(dialog().Command1);
        EXPECT_EQ(body(), before);
        EXPECT_EQ(take_transcript(),
            std::vector<std::string> {
                "msgbox \"Brenix HTML Editor\" \"Fill URL & Link Name.\" ok exclamation -> ok" });
        input::click(dialog().Command2);
    }
}

TEST_F(MailLinkDialog, ADoubleQuoteInTheAddressEndsTheAttributeEarly)
{
    open<Form22>();
    // The quote is spliced in as typed, so the href value closes after a and the rest of the
    // address stays inside the tag; the appended text still ends with the link name.
    dialog().Text1.set_Text("a\"b");
    input::click(dialog().Command1);
    expect_appended("> Send E-mail</a>");
    EXPECT_NE(body().find("<a href=\"mailto:a\""), std::string::npos) << body();
}

TEST_F(MailLinkDialog, CancelClosesAndEnablesTheMainWindowAndReopeningStartsAfresh)
{
    open<Form22>();
    dialog().Text3.set_Text("Changed");
    input::click(dialog().Command2);
    EXPECT_FALSE(dialog().loaded());
    EXPECT_TRUE(main().Enabled());
    open<Form22>();
    EXPECT_EQ(dialog().Text3.Text(), "Send E-mail");
}

} // namespace
} // namespace editor::testing
