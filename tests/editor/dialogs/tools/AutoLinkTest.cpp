/*
 * Drives the Auto Link dialog (Form6) through the tools fixture. The slider and the seconds box
 * set a refresh delay, Command1 appends a Refresh meta tag built from that delay and the address
 * in Text2, Command3 browses through the backend's queued file answers, and Command2 closes. Each
 * test reads the result back from the design view's HTML, the main window and the message box
 * transcript.
 */
#include "ToolsFixture.h"
#include "editor/dialogs/Form6.h"

namespace editor::testing {
namespace {

class AutoLink : public ToolsTest { };

TEST_F(AutoLink, TheSliderSetsTheSecondsAndTheBuildAddsTheTagAfterThePage)
{
    const std::string before = view().DocumentHTML();
    Form6& dialog = open<Form6>();
    ASSERT_TRUE(input::scroll(dialog.Slider1, 60));
    EXPECT_EQ(dialog.Text1.Text(), "60");
    dialog.Text2.set_Text("http://www.example.com/next.html");
    ASSERT_TRUE(input::click(dialog.Command1));
    // The tag goes after the whole page text rather than into the head, so the page before plus
    // the tag must match exactly.
    EXPECT_EQ(view().DocumentHTML(),
        before + R"(<meta http-equiv="Refresh" content="60;URL=http://www.example.com/next.html">)");
    // Building does not close the dialog, so several tags can be added in one visit.
    EXPECT_TRUE(dialog.loaded());
}

struct SecondsCase {
    std::string name;
    std::string box;
    std::string content;
};

std::ostream& operator<<(std::ostream& out, const SecondsCase& test)
{
    return out << test.name;
}

class AutoLinkSeconds : public AutoLink, public ::testing::WithParamInterface<SecondsCase> { };

TEST_P(AutoLinkSeconds, TheSecondsBoxGivesItsNumberText)
{
    Form6& dialog = open<Form6>();
    dialog.Text1.set_Text(GetParam().box);
    dialog.Text2.set_Text("next.html");
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_NE(
        view().DocumentHTML().find(R"(content=")" + GetParam().content + R"(;URL=next.html">)"), std::string::npos)
        << view().DocumentHTML();
}

// The seconds box is read as a leading number. "5s" gives 5, a leading space is skipped so " 2.5"
// gives 2.5, and an empty or non-numeric box gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, AutoLinkSeconds,
    ::testing::Values(SecondsCase { "WithUnit", "5s", "5" }, SecondsCase { "Empty", "", "0" },
        SecondsCase { "Fraction", " 2.5", "2.5" }, SecondsCase { "Text", "abc", "0" }),
    [](const auto& info) { return info.param.name; });

TEST_F(AutoLink, AnEmptyAddressIsRefusedAndTheDocumentStays)
{
    const std::string before = view().DocumentHTML();
    Form6& dialog = open<Form6>();
    dialog.Text2.set_Text("");
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_EQ(take_transcript(),
        std::vector<std::string> {
            R"(msgbox "Brenix HTML Editor" "Fill URL ; Enter Web page path or Web address." ok exclamation -> ok)" });
    EXPECT_EQ(view().DocumentHTML(), before);
}

// The build goes around the code view: while the code view leads, nothing writes it.
TEST_F(AutoLink, TheBuildDoesNotRefreshTheCodeView)
{
    // With isfoc at 1 the code view leads, and Text4 holds typed text that a refresh would
    // overwrite.
    main().isfoc = 1;
    main().Text4.set_Text("typed");
    Form6& dialog = open<Form6>();
    ASSERT_TRUE(input::click(dialog.Command1));
    EXPECT_NE(view().DocumentHTML().find("http-equiv"), std::string::npos);
    EXPECT_EQ(main().Text4.Text(), "typed");
}

TEST_F(AutoLink, BrowseCancelledAtFirstUseEmptiesTheAddress)
{
    Form6& dialog = open<Form6>();
    // A queued std::nullopt answers the file dialog with Cancel, and on first use that clears
    // Text2 instead of keeping its text.
    backend().queue_file(std::nullopt);
    ASSERT_TRUE(input::click(dialog.Command3));
    EXPECT_EQ(dialog.Text2.Text(), "");
    backend().queue_file("C:\\site\\next.html");
    ASSERT_TRUE(input::click(dialog.Command3));
    EXPECT_EQ(dialog.Text2.Text(), "C:\\site\\next.html");
}

TEST_F(AutoLink, OpenedWithoutDisablingItStillEnablesTheMainWindowWhenItCloses)
{
    // Showing the dialog with the main form as owner, dispatched on the app, leaves the main
    // window enabled. The test then disables it by hand so that Command2's re-enable can be seen.
    app().dispatch([] { form<Form6>().show(form<Form1>()); });
    Form6& dialog = form<Form6>();
    EXPECT_TRUE(main().Enabled());
    dialog.Text1.set_Text("9");
    main().set_Enabled(false);
    ASSERT_TRUE(input::click(dialog.Command2));
    EXPECT_TRUE(main().Enabled());
    open<Form6>();
    // Reopening puts the seconds box and the slider back at 1, so the "9" typed earlier does not
    // survive a close.
    EXPECT_EQ(dialog.Text1.Text(), "1");
    EXPECT_EQ(dialog.Slider1.Value(), 1);
    EXPECT_EQ(dialog.Caption(), " Auto Link");
}

} // namespace
} // namespace editor::testing
