// The colour mixer in a window of its own with two instances, one starting black
// and one starting white, as the scrolling text dialog carries them.

#include "editor/dialogs/ColourMixer.h"

#include "platform/forms/Application.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/headless/HeadlessBackend.h"
#include "tests/editor/main-window/EditorFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::rgb;

// Test-only form hosting two ColourMixer instances. Each takes its control names, its layout and
// the text box it writes its colour text into on every tick.
class MixerWindow : public Form {
public:
    MixerWindow()
        : Form("MixerWindow")
    {
    }

    // Target text box of text_mixer; background_mixer writes to Text9.
    TextBox Text1 { this, "Text1" };
    TextBox Text9 { this, "Text9" };
    // Uses default start value and tooltips, so its sliders start at 0 with the tooltips Red,
    // Green and Blue; its layout numbers are the ones DesignValuesOfAnInstance checks.
    ColourMixer text_mixer { this,
        { .frame = "Frame1",
            .red = "Slider4",
            .green = "Slider2",
            .blue = "Slider3",
            .red_caption = "Label13",
            .green_caption = "Label12",
            .blue_caption = "Label11",
            .sample_frame = "Frame2",
            .sample_label = "Label9",
            .swatch = "Label10",
            .red_percent = "Label8",
            .green_percent = "Label6",
            .blue_percent = "Label14",
            .timer = "Timer2" },
        { .caption = "Color mixer : Text",
            .frame_left = 120,
            .frame_top = 3720,
            .frame_width = 2535,
            .sample_left = 2760,
            .sample_top = 3720,
            .sample_width = 1935,
            .slider_width = 2055,
            .swatch_width = 615 },
        &Text1 };
    // start_value 255 starts all three sliders, and so the swatch, at white; slider_tooltips false
    // leaves the slider tooltips empty.
    ColourMixer background_mixer { this,
        { .frame = "Frame3",
            .red = "Slider6",
            .green = "Slider5",
            .blue = "Slider7",
            .red_caption = "Label25",
            .green_caption = "Label24",
            .blue_caption = "Label23",
            .sample_frame = "Frame4",
            .sample_label = "Label19",
            .swatch = "Label22",
            .red_percent = "Label21",
            .green_percent = "Label20",
            .blue_percent = "Label18",
            .timer = "Timer1" },
        { .caption = "Color mixer : Background",
            .frame_left = 4800,
            .frame_top = 120,
            .frame_width = 2415,
            .sample_left = 7320,
            .sample_top = 120,
            .sample_width = 2055,
            .slider_width = 1935,
            .swatch_width = 615,
            .start_value = 255,
            .slider_tooltips = false },
        &Text9 };

private:
    // The text boxes get their start texts before the mixers' designs, and the tests expect those
    // texts until the first tick rewrites them.
    void design() override
    {
        Text1.set_Text("#000000");
        Text9.set_Text("#FFFFFF");
        text_mixer.design();
        background_mixer.design();
    }
};

// Fixture with its own "Mixer" application on a headless backend that shows only MixerWindow,
// without starting the editor.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = std::make_unique<platform::forms::HeadlessBackend>();
        m_backend = backend.get();
        m_app = std::make_unique<platform::forms::Application>(
            "Mixer", "", platform::forms::OnRuntimeError::keep_running, std::move(backend));
        // Shows the window through the application's dispatch, as the dialog fixture does for its
        // forms.
        m_app->dispatch([] { platform::forms::form<MixerWindow>().show(); });
    }

    MixerWindow& window() { return platform::forms::form<MixerWindow>(); }
    void wait(long long milliseconds) { m_backend->advance(milliseconds); }
    // Scrolls red, green and blue in that order; the tests show each scroll moves the swatch at
    // once, while labels and text box wait for the tick.
    static void move(ColourMixer& mixer, int red, int green, int blue)
    {
        input::scroll(mixer.red, red);
        input::scroll(mixer.green, green);
        input::scroll(mixer.blue, blue);
    }
    // Returns the three percentage captions as one tuple, so a single EXPECT_EQ compares them.
    static std::tuple<std::string, std::string, std::string> percentages(const ColourMixer& mixer)
    {
        return { mixer.red_percent.Caption(), mixer.green_percent.Caption(), mixer.blue_percent.Caption() };
    }

    TemporaryRoot m_root;

private:
    platform::forms::HeadlessBackend* m_backend = nullptr;
    std::unique_ptr<platform::forms::Application> m_app;
};

TEST_F(Mixer, DesignValuesOfAnInstance)
{
    ColourMixer& mixer = window().text_mixer;
    EXPECT_EQ(mixer.frame.Caption(), "Color mixer : Text");
    EXPECT_EQ(std::make_tuple(mixer.frame.Left(), mixer.frame.Top(), mixer.frame.Width(), mixer.frame.Height()),
        std::make_tuple(120, 3720, 2535, 1455));
    EXPECT_EQ(std::make_tuple(mixer.sample_frame.Left(), mixer.sample_frame.Top(), mixer.sample_frame.Width(),
                  mixer.sample_frame.Height()),
        std::make_tuple(2760, 3720, 1935, 1455));
    EXPECT_EQ(mixer.sample_frame.Caption(), "");
    EXPECT_EQ(mixer.sample_label.Caption(), "Sample :");

    struct SliderDesign {
        Slider& slider;
        int top;
        int height;
        const char* tooltip;
    };
    // Only the red slider is taller, at 495 against 375 for green and blue; all three lie inside
    // the frame and run 0 to 255 from 0.
    for (const SliderDesign& expected : { SliderDesign { mixer.red, 240, 495, "Red" },
             SliderDesign { mixer.green, 600, 375, "Green" }, SliderDesign { mixer.blue, 960, 375, "Blue" } }) {
        SCOPED_TRACE(expected.tooltip);
        const Slider& slider = expected.slider;
        EXPECT_EQ(slider.container(), &mixer.frame);
        EXPECT_EQ(std::make_tuple(slider.Left(), slider.Top(), slider.Width(), slider.Height()),
            std::make_tuple(120, expected.top, 2055, expected.height));
        EXPECT_EQ(std::make_tuple(slider.Min(), slider.Max(), slider.Value()), std::make_tuple(0, 255, 0));
        EXPECT_EQ(
            std::make_tuple(slider.SmallChange(), slider.LargeChange(), slider.TickStyle()), std::make_tuple(1, 5, 3));
        EXPECT_EQ(slider.ToolTipText(), expected.tooltip);
    }

    struct CaptionDesign {
        Label& label;
        const char* caption;
        int top;
        platform::forms::Color colour;
    };
    for (const CaptionDesign& expected : { CaptionDesign { mixer.red_caption, "R", 360, rgb(255, 0, 0) },
             CaptionDesign { mixer.green_caption, "G", 720, rgb(0, 192, 0) },
             CaptionDesign { mixer.blue_caption, "B", 1080, rgb(0, 0, 192) } }) {
        SCOPED_TRACE(expected.caption);
        EXPECT_EQ(expected.label.Caption(), expected.caption);
        // Captions start 15 left of the slider's right edge: 120 plus 2055 minus 15 gives 2160.
        EXPECT_EQ(expected.label.Left(), 120 + 2055 - 15);
        EXPECT_EQ(expected.label.Top(), expected.top);
        EXPECT_EQ(expected.label.ForeColor(), expected.colour);
    }

    EXPECT_EQ(std::make_tuple(mixer.swatch.Left(), mixer.swatch.Top(), mixer.swatch.Width(), mixer.swatch.Height()),
        std::make_tuple(120, 600, 615, 735));
    EXPECT_EQ(mixer.swatch.BorderStyle(), 1);
    EXPECT_EQ(mixer.swatch.BackColor(), rgb(0, 0, 0));
    for (Label* percent : { &mixer.red_percent, &mixer.green_percent, &mixer.blue_percent }) {
        EXPECT_EQ(percent->Caption(), "_");
        // Percentage labels sit right of the swatch: 120 plus 615 plus 105 gives 840.
        EXPECT_EQ(percent->Left(), 120 + 615 + 105);
    }
    EXPECT_EQ(std::make_tuple(mixer.red_percent.Top(), mixer.green_percent.Top(), mixer.blue_percent.Top()),
        std::make_tuple(480, 720, 960));
    EXPECT_EQ(std::make_tuple(mixer.red_percent.Width(), mixer.green_percent.Width(), mixer.blue_percent.Width()),
        std::make_tuple(1335, 1335, 1095));
    // The timer runs from design time with a 500 ms interval, which is why the tests wait 500 to
    // see one tick.
    EXPECT_EQ(mixer.timer.Interval(), 500);
    EXPECT_TRUE(mixer.timer.Enabled());
    EXPECT_EQ(window().Text1.Text(), "#000000");
}

TEST_F(Mixer, ControlsAreTheWindowsByTheirNames)
{
    // Members are found by the names passed in the mixer's configuration, whichever instance owns
    // them.
    EXPECT_EQ(window().find("Slider6"), &window().background_mixer.red);
    EXPECT_EQ(window().find("Label14"), &window().text_mixer.blue_percent);
    EXPECT_EQ(window().find("Timer1"), &window().background_mixer.timer);
    EXPECT_EQ(window().find("Label19"), &window().background_mixer.sample_label);
}

TEST_F(Mixer, BackgroundInstanceStartsWhiteWithoutTooltipsWhenAsked)
{
    ColourMixer& mixer = window().background_mixer;
    EXPECT_EQ(
        std::make_tuple(mixer.red.Value(), mixer.green.Value(), mixer.blue.Value()), std::make_tuple(255, 255, 255));
    EXPECT_EQ(mixer.swatch.BackColor(), rgb(255, 255, 255));
    EXPECT_EQ(mixer.red.ToolTipText(), "");
    EXPECT_EQ(window().Text9.Text(), "#FFFFFF");
}

TEST_F(Mixer, FirstTickReplacesTheDesignTextsAfter500Milliseconds)
{
    // At 499 ms no tick has run, so every label still shows "_".
    wait(499);
    EXPECT_EQ(percentages(window().text_mixer), std::make_tuple("_", "_", "_"));
    // Text typed before the first tick is overwritten by that tick with the sliders' colour text.
    window().Text1.set_Text("typed");
    wait(1);
    EXPECT_EQ(percentages(window().text_mixer), std::make_tuple("Red : 0%", "Green : 0%", "Blue : 0%"));
    EXPECT_EQ(window().Text1.Text(), "#000000");
    // The white instance reports 100% on its first tick and rewrites Text9 with the same #FFFFFF.
    EXPECT_EQ(percentages(window().background_mixer), std::make_tuple("Red : 100%", "Green : 100%", "Blue : 100%"));
    EXPECT_EQ(window().Text9.Text(), "#FFFFFF");
}

TEST(PercentageCaption, NearestWholePercentage)
{
    struct Case {
        int value;
        const char* caption;
    };
    // Value times 100 over 255 is rounded to the nearest whole percent: 1 gives 0.39 and shows 0,
    // 2 gives 0.78 and shows 1, 127 gives 49.8 and 128 gives 50.2, both showing 50, and 254 gives
    // 99.6 and shows 100.
    for (const Case& test : { Case { 0, "Red : 0%" }, Case { 1, "Red : 0%" }, Case { 2, "Red : 1%" },
             Case { 3, "Red : 1%" }, Case { 51, "Red : 20%" }, Case { 127, "Red : 50%" }, Case { 128, "Red : 50%" },
             Case { 254, "Red : 100%" }, Case { 255, "Red : 100%" } })
        EXPECT_EQ(percentage_caption("Red : ", test.value), test.caption) << test.value;
}

// 100·v/255 is 20v/51, and a half would need 40v to equal 51 times an odd number, which is
// impossible because 40v is even. So the rounding direction at halves never matters.
TEST(PercentageCaption, NoValueLiesHalfwayAndEachRoundsToNearest)
{
    for (int value = 0; value <= 255; ++value) {
        double exact = value * 100.0 / 255.0;
        // An empty prefix leaves just the number and the percent sign, which stoi parses up to the
        // sign.
        int shown = std::stoi(percentage_caption("", value));
        EXPECT_LT(std::abs(exact - shown), 0.5) << value;
    }
}

// colour_text is read from the sliders at once, while Text1 and the labels are compared only after
// a tick.
TEST_F(Mixer, EveryTickWritesLabelsAndColourTextOfTheSliders)
{
    struct Case {
        int red, green, blue;
        const char* colour_text;
        std::tuple<std::string, std::string, std::string> percentages;
    };
    // For example, 30, 45 and 158 give #1E2D9E, and 11.8, 17.6 and 62.0 percent round to 12, 18
    // and 62.
    const Case cases[] = {
        { 10, 11, 12, "#0A0B0C", { "Red : 4%", "Green : 4%", "Blue : 5%" } },
        { 15, 16, 255, "#0F10FF", { "Red : 6%", "Green : 6%", "Blue : 100%" } },
        { 30, 45, 158, "#1E2D9E", { "Red : 12%", "Green : 18%", "Blue : 62%" } },
        { 255, 128, 0, "#FF8000", { "Red : 100%", "Green : 50%", "Blue : 0%" } },
        { 0, 0, 0, "#000000", { "Red : 0%", "Green : 0%", "Blue : 0%" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.colour_text);
        move(window().text_mixer, test.red, test.green, test.blue);
        EXPECT_EQ(window().text_mixer.colour_text(), test.colour_text);
        wait(500);
        EXPECT_EQ(window().Text1.Text(), test.colour_text);
        EXPECT_EQ(percentages(window().text_mixer), test.percentages);
    }
}

TEST_F(Mixer, EachLabelShowsItsOwnSliderInTheBackgroundInstance)
{
    move(window().background_mixer, 255, 0, 51);
    wait(500);
    // 51 out of 255 is exactly 20%, and Text9 gets #FF0033, so each label follows its own slider.
    EXPECT_EQ(percentages(window().background_mixer), std::make_tuple("Red : 100%", "Green : 0%", "Blue : 20%"));
    EXPECT_EQ(window().Text9.Text(), "#FF0033");
}

TEST_F(Mixer, SwatchFollowsAtOnceWhileLabelsAndBoxWaitForTheTick)
{
    wait(500);
    input::scroll(window().text_mixer.red, 255);
    // The swatch changes on each scroll, before any tick.
    EXPECT_EQ(window().text_mixer.swatch.BackColor(), rgb(255, 0, 0));
    input::scroll(window().text_mixer.blue, 64);
    EXPECT_EQ(window().text_mixer.swatch.BackColor(), rgb(255, 0, 64));
    EXPECT_EQ(percentages(window().text_mixer), std::make_tuple("Red : 0%", "Green : 0%", "Blue : 0%"));
    EXPECT_EQ(window().Text1.Text(), "#000000");
    wait(500);
    EXPECT_EQ(window().Text1.Text(), "#FF0040");
    // Blue 64 is 25.1% and shows 25, and is written as 40 in hex.
    EXPECT_EQ(percentages(window().text_mixer), std::make_tuple("Red : 100%", "Green : 0%", "Blue : 25%"));
}

TEST_F(Mixer, InstancesShareNothing)
{
    wait(500);
    move(window().text_mixer, 10, 20, 30);
    wait(500);
    ColourMixer& other = window().background_mixer;
    // Moving the text mixer changes nothing in the white instance's swatch, labels or text box.
    EXPECT_EQ(other.swatch.BackColor(), rgb(255, 255, 255));
    EXPECT_EQ(percentages(other), std::make_tuple("Red : 100%", "Green : 100%", "Blue : 100%"));
    EXPECT_EQ(window().Text9.Text(), "#FFFFFF");
    EXPECT_EQ(window().Text1.Text(), "#0A141E");
}

TEST_F(Mixer, TypedTextLastsUntilTheNextTick)
{
    wait(500);
    window().Text1.set_Text("");
    // Typing shows until the next tick, which rewrites the box from the sliders, still black here.
    input::type(window().Text1, "#123456");
    EXPECT_EQ(window().Text1.Text(), "#123456");
    wait(500);
    EXPECT_EQ(window().Text1.Text(), "#000000");
}

TEST_F(Mixer, StoppedTimerKeepsLabelsAndBoxWhileTheSwatchFollows)
{
    wait(500);
    // With the timer stopped, labels and text box are frozen, even across 2000 ms, while the
    // swatch still follows the sliders.
    window().text_mixer.timer.set_Enabled(false);
    window().Text1.set_Text("");
    move(window().text_mixer, 0, 255, 0);
    wait(2000);
    EXPECT_EQ(window().text_mixer.swatch.BackColor(), rgb(0, 255, 0));
    EXPECT_EQ(percentages(window().text_mixer), std::make_tuple("Red : 0%", "Green : 0%", "Blue : 0%"));
    EXPECT_EQ(window().Text1.Text(), "");
    window().text_mixer.timer.set_Enabled(true);
    // Re-enabling the timer brings the next tick 500 ms later, which catches up with the sliders.
    wait(500);
    EXPECT_EQ(percentages(window().text_mixer), std::make_tuple("Red : 0%", "Green : 100%", "Blue : 0%"));
    EXPECT_EQ(window().Text1.Text(), "#00FF00");
}

TEST_F(Mixer, SlidersTakeStepsOfOneAndFiveFromTheKeyboard)
{
    Slider& red = window().text_mixer.red;
    // Right adds SmallChange 1, then PageDown adds LargeChange 5, giving 6, and the swatch follows
    // at once.
    input::key(red, { platform::forms::key::Right, 0 });
    EXPECT_EQ(red.Value(), 1);
    input::key(red, { platform::forms::key::PageDown, 0 });
    EXPECT_EQ(red.Value(), 6);
    EXPECT_EQ(window().text_mixer.swatch.BackColor(), rgb(6, 0, 0));
}

} // namespace
} // namespace editor::testing
