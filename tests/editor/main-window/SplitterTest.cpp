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

    // The edges where the views meet the bar.
    int design_view_bottom() { return main().DHTMLEdit1.Top() + main().DHTMLEdit1.Height(); }
    int bar_bottom() { return main().Image1.Top() + main().Image1.Height(); }
    int code_view_bottom() { return main().Text4.Top() + main().Text4.Height(); }
};

struct DragCase {
    double dy;
    int moved; // how far the splitter moves
};

std::ostream& operator<<(std::ostream& out, const DragCase& test)
{
    return out << test.dy;
}

class SplitterDrag : public Splitter, public ::testing::WithParamInterface<DragCase> { };

// The views follow the bar: the design view keeps its top and ends above the
// bar (6 twips further from it than the load leaves it), the code view starts
// right under the bar and keeps its bottom edge.
TEST_P(SplitterDrag, MovesTheSplitterAndTheViewsWithIt)
{
    Form1& f = main();
    const int top = f.Image1.Top();
    const int design_top = f.DHTMLEdit1.Top();
    const int gap = top - design_view_bottom();
    const int code_bottom = code_view_bottom();
    drag(GetParam().dy);
    EXPECT_EQ(f.Image1.Top(), top + GetParam().moved);
    EXPECT_EQ(f.DHTMLEdit1.Top(), design_top);
    EXPECT_EQ(f.Image1.Top() - design_view_bottom(), gap + 6);
    EXPECT_EQ(f.Text4.Top(), bar_bottom());
    EXPECT_EQ(code_view_bottom(), code_bottom);
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_EQ(f.cl, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitterDrag,
    ::testing::Values(DragCase { -1000, -1000 }, DragCase { 800, 800 },
        // Halves go to the even number.
        DragCase { 10.5, 10 }, DragCase { 11.5, 12 }),
    [](const auto& info) { return std::to_string(info.index); });

// The bar stops 2600 twips below the top of the client area and 1400 twips
// above the window's outer height.
TEST_F(Splitter, StopsAtItsLimits)
{
    drag(-5000);
    EXPECT_EQ(main().Image1.Top(), 2600);
    EXPECT_EQ(main().Text4.Top(), bar_bottom());
    drag(10000);
    EXPECT_EQ(main().Image1.Top(), main().Height() - 1400);
    EXPECT_EQ(main().Text4.Top(), bar_bottom());
}

TEST_F(Splitter, PressAndReleaseWithoutMoveLeavesTheSplitterAndShortensTheDesignView)
{
    int top = main().Image1.Top();
    int height = main().DHTMLEdit1.Height();
    input::mouse_down(main().Image1, left);
    EXPECT_TRUE(main().Picture1.Visible());
    EXPECT_EQ(main().cl, -1);
    input::mouse_up(main().Image1, left);
    EXPECT_EQ(main().Image1.Top(), top);
    EXPECT_EQ(main().DHTMLEdit1.Height(), height - 6);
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

// The views and the cool bar grow with the window; the splitter stays.
TEST_F(Splitter, GrowingTheWindowWidensTheViewsAndKeepsTheSplitter)
{
    Form1& f = main();
    const int top = f.Image1.Top();
    const int wider = 16000 - f.Width();
    const int taller = 11000 - f.Height();
    const int design_width = f.DHTMLEdit1.Width();
    const int code_width = f.Text4.Width();
    const int bar_width = f.CoolBar1.Width();
    const int code_height = f.Text4.Height();
    f.set_Width(16000);
    f.set_Height(11000);
    EXPECT_EQ(f.Image1.Top(), top);
    EXPECT_EQ(f.DHTMLEdit1.Width(), design_width + wider);
    EXPECT_EQ(f.Text4.Width(), code_width + wider);
    EXPECT_EQ(f.CoolBar1.Width(), bar_width + wider);
    EXPECT_EQ(f.Text4.Height(), code_height + taller);
}

TEST_F(Splitter, ANegativeHeightIsNeverApplied)
{
    int code_view_height = main().Text4.Height();
    main().set_Height(main().Image1.Top() + 500);
    EXPECT_EQ(main().Text4.Height(), code_view_height);
    EXPECT_EQ(main().Text4.Top(), bar_bottom());
}

} // namespace
} // namespace editor::testing
