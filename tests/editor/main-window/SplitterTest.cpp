#include "EditorFixture.h"
#include "platform/forms/UserInput.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::mouse_button::left;

class Splitter : public EditorTest {
protected:
    void SetUp() override { start(); }

    // A press at the bar, a move by dy twips, a release.
    void drag(double dy)
    {
        input::mouse_down(main().Image1, left, 0, 10, 10);
        input::mouse_move(main().Image1, left, 0, 10, dy);
        input::mouse_up(main().Image1, left, 0, 10, dy);
    }
};

struct DragCase {
    double dy;
    int top; // the splitter's top afterwards
};

std::ostream& operator<<(std::ostream& out, const DragCase& test)
{
    return out << test.dy;
}

class SplitterDrag : public Splitter, public ::testing::WithParamInterface<DragCase> { };

TEST_P(SplitterDrag, MovesTheSplitterWithinItsLimits)
{
    drag(GetParam().dy);
    Form1& f = main();
    EXPECT_EQ(f.Image1.Top(), GetParam().top);
    EXPECT_EQ(f.DHTMLEdit1.Height(), GetParam().top - 2180);
    EXPECT_EQ(f.Text4.Top(), GetParam().top + 135);
    EXPECT_EQ(f.Text4.Height(), 8970 - GetParam().top - 1080);
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_EQ(f.cl, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitterDrag,
    ::testing::Values(DragCase { -1000, 4970 },
        // Above 2600 twips from the top it stops at 2600.
        DragCase { -5000, 2600 },
        // Closer than 1400 to the outer height it stops there.
        DragCase { 5000, 8970 - 1400 },
        // Halves go to the even number.
        DragCase { 10.5, 5980 }, DragCase { 11.5, 5982 }),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Splitter, PressAndReleaseWithoutMoveLeavesTheSplitterAndShortensTheDesignView)
{
    int top = main().Image1.Top();
    input::mouse_down(main().Image1, left);
    EXPECT_TRUE(main().Picture1.Visible());
    EXPECT_EQ(main().cl, -1);
    input::mouse_up(main().Image1, left);
    EXPECT_EQ(main().Image1.Top(), top);
    EXPECT_EQ(main().DHTMLEdit1.Height(), top - 2174 - 6);
}

TEST_F(Splitter, MovesWithoutAPressOnlySetTheLimits)
{
    EXPECT_EQ(main().blim, 0);
    EXPECT_EQ(main().tlim, 0);
    input::mouse_move(main().Image1, 0, 0, 0, -3000);
    EXPECT_EQ(main().blim, 1400);
    EXPECT_EQ(main().tlim, 2600);
    EXPECT_EQ(main().pos, 0);
    EXPECT_FALSE(main().Picture1.Visible());
}

TEST_F(Splitter, GrowingTheWindowWidensTheViewsAndKeepsTheSplitter)
{
    int top = main().Image1.Top();
    main().set_Width(16000);
    main().set_Height(11000);
    EXPECT_EQ(main().Image1.Top(), top);
    EXPECT_EQ(main().DHTMLEdit1.Width(), 16000 - 360);
    EXPECT_EQ(main().Text4.Width(), 16000 - 360);
    EXPECT_EQ(main().CoolBar1.Width(), 16000 - 380);
    EXPECT_EQ(main().Text4.Height(), 11000 - top - 1080);
}

TEST_F(Splitter, ANegativeHeightIsNeverApplied)
{
    int code_view_height = main().Text4.Height();
    main().set_Height(main().Image1.Top() + 500);
    EXPECT_EQ(main().Text4.Height(), code_view_height);
    EXPECT_EQ(main().Text4.Top(), main().Image1.Top() + 135);
}

} // namespace
} // namespace editor::testing
