#include "ToolsFixture.h"
#include "editor/dialogs/Form10.h"
#include "editor/dialogs/Form2.h"

#include <functional>

namespace editor::testing {
namespace {

class AboutBox : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        view().DOM().parentWindow().set_navigator(&m_navigator);
    }

    RecordingNavigator m_navigator;
};

TEST_F(AboutBox, ShowsTheProductAndTheMakersNotice)
{
    Form2& about = open<Form2>();
    EXPECT_EQ(about.Caption(), "About - HTML Editor v5.0.0");
    EXPECT_EQ(about.Label1.Caption(), "Brenix HTML Editor (Calyra Builder)");
    EXPECT_EQ(about.Label2.Caption(), "Version 5.0 Atelier Edition");
    // The logo's tooltip is the rights notice the window shows.
    EXPECT_EQ(about.Image2.ToolTipText(), about.Label4.Caption());
}

TEST_F(AboutBox, OkAndTheCloseBoxBothEnableTheMainWindow)
{
    Form2& about = open<Form2>();
    ASSERT_TRUE(input::click(about.Command1));
    EXPECT_FALSE(about.loaded());
    EXPECT_TRUE(main().Enabled());

    open<Form2>();
    ASSERT_TRUE(input::close(about));
    EXPECT_FALSE(about.loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(AboutBox, TheDevelopersDetailsCloseOnlyThroughOk)
{
    Form10& details = open<Form10>();
    EXPECT_EQ(details.Caption(), "  Developer's Details");
    // The picture's tooltip is the name the window shows.
    EXPECT_EQ(details.Image1.ToolTipText(), details.Label1.Caption());
    EXPECT_FALSE(input::close(details));
    EXPECT_TRUE(details.loaded());
    ASSERT_TRUE(input::click(details.Command1));
    EXPECT_FALSE(details.loaded());
    EXPECT_TRUE(main().Enabled());
}

// A click on a window's address line visits the two addresses it shows, in
// order, so the design view ends on the second.
TEST_F(AboutBox, TheAddressesShownAreTheOnesAClickVisits)
{
    struct Case {
        std::function<platform::forms::Label&()> open_line;
        std::string separator;  // between the two addresses as the line shows them
    };
    const Case cases[] = {
        { [&]() -> platform::forms::Label& { return open<Form2>().Label3; }, "   " },
        { [&]() -> platform::forms::Label& { return open<Form10>().Label5; }, "\r\n" },
    };
    for (const Case& c : cases) {
        m_navigator.addresses.clear();
        platform::forms::Label& line = c.open_line();
        ASSERT_TRUE(input::click(line));
        ASSERT_EQ(m_navigator.addresses.size(), 2u) << line.form().name();
        EXPECT_EQ(line.Caption(), m_navigator.addresses[0] + c.separator + m_navigator.addresses[1]);
    }
}

// A navigation that fails reaches the run-time error report; the window stays.
TEST_F(AboutBox, AFailedNavigationIsReportedAndTheWindowStays)
{
    view().DOM().parentWindow().set_navigator(nullptr);
    Form2& about = open<Form2>();
    ASSERT_TRUE(input::click(about.Label3));
    const std::vector<std::string> transcript = take_transcript();
    ASSERT_EQ(transcript.size(), 1u);
    EXPECT_TRUE(transcript[0].starts_with(R"(msgbox "Brenix HTML Editor" "Run-time error)")) << transcript[0];
    EXPECT_TRUE(about.loaded());
}

} // namespace
} // namespace editor::testing
