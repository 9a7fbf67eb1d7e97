#include "ToolsFixture.h"
#include "editor/dialogs/Form10.h"
#include "editor/dialogs/Form2.h"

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
    EXPECT_EQ(about.Image2.ToolTipText(), k_maker_rights);
    EXPECT_EQ(about.Label5.Caption(), std::string(76, '_'));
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
    EXPECT_EQ(details.Image1.ToolTipText(), k_developer_name);
    EXPECT_FALSE(input::close(details));
    EXPECT_TRUE(details.loaded());
    ASSERT_TRUE(input::click(details.Command1));
    EXPECT_FALSE(details.loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(AboutBox, TheMakersAddressesEndOnTheSecond)
{
    Form2& about = open<Form2>();
    ASSERT_TRUE(input::click(about.Label3));
    EXPECT_EQ(m_navigator.addresses,
        (std::vector<std::string> { std::string(k_maker_first_address), std::string(k_maker_second_address) }));
}

TEST_F(AboutBox, TheDevelopersAddressesEndOnTheSecond)
{
    Form10& details = open<Form10>();
    ASSERT_TRUE(input::click(details.Label5));
    EXPECT_EQ(m_navigator.addresses,
        (std::vector<std::string> { std::string(k_developer_first_address), std::string(k_developer_second_address) }));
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
