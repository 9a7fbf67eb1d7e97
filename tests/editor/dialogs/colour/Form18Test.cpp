/*
 * Tests the hex RGB mixer window, Form18, as the main window opens it. The tests cover its window
 * style and buttons, the layout of its ColourMixer, copying the sliders' colour text to the
 * clipboard, unloading, and reopening from the design values. A second fixture starts the editor
 * on a backend whose clipboard throws, so a copy then fails with no message and the window stays
 * open.
 */
#include "editor/dialogs/Form18.h"

#include "ColourFixture.h"
#include "platform/error/Error.h"
#include "platform/forms/Services.h"

namespace editor::testing {
namespace {

namespace clipboard = platform::forms::clipboard;
using platform::forms::rgb;

// Opens Form18 in SetUp, so every test starts with the mixer shown and the main window disabled.
class ColourMixerWindow : public DialogTest {
protected:
    void SetUp() override
    {
        start();
        open<Form18>();
    }
    // Returns the single Form18 instance, the same one that open<Form18>() showed.
    Form18& mixer_window() { return platform::forms::form<Form18>(); }
    void move(int red, int green, int blue)
    {
        input::scroll(mixer_window().Slider1, red);
        input::scroll(mixer_window().Slider2, green);
        input::scroll(mixer_window().Slider3, blue);
    }
};

TEST_F(ColourMixerWindow, WindowAndButtons)
{
    Form18& window = mixer_window();
    EXPECT_EQ(window.Caption(), " RGB Color mixer (Hex)");
    EXPECT_EQ(window.BorderStyle(), platform::forms::Border::fixed_dialog);
    EXPECT_FALSE(window.ControlBox());
    EXPECT_FALSE(window.MinButton());
    EXPECT_FALSE(window.MaxButton());
    EXPECT_FALSE(window.ShowInTaskbar());
    EXPECT_EQ(window.StartUpPosition(), platform::forms::StartPosition::center_screen);
    EXPECT_EQ(std::make_tuple(window.Width(), window.Height()), std::make_tuple(6705, 2385));
    EXPECT_EQ(window.owner(), &main());

    EXPECT_EQ(window.Command1.Caption(), "&Copy to Clipboard");
    EXPECT_EQ(window.Command1.ToolTipText(), "Copy Hex Code to Clipboard");
    EXPECT_EQ(std::make_tuple(
                  window.Command1.Left(), window.Command1.Top(), window.Command1.Width(), window.Command1.Height()),
        std::make_tuple(3120, 1920, 1695, 375));
    EXPECT_EQ(window.Command2.Caption(), "&Exit");
    EXPECT_EQ(window.Command2.ToolTipText(), "Exit");
    EXPECT_EQ(std::make_tuple(window.Command2.Left(), window.Command2.Top()), std::make_tuple(4920, 1920));
}

TEST_F(ColourMixerWindow, MixerWithLongCaptionsAndNoColourTextBox)
{
    ColourMixer& mixer = mixer_window().mixer;
    EXPECT_EQ(
        std::make_tuple(mixer.frame.Left(), mixer.frame.Top(), mixer.frame.Width()), std::make_tuple(120, 120, 3855));
    EXPECT_EQ(std::make_tuple(mixer.sample_frame.Left(), mixer.sample_frame.Width()), std::make_tuple(4080, 2535));
    EXPECT_EQ(mixer.red.Width(), 2895);
    EXPECT_EQ(mixer.swatch.Width(), 735);
    EXPECT_EQ(std::make_tuple(mixer.red_caption.Caption(), mixer.green_caption.Caption(), mixer.blue_caption.Caption()),
        std::make_tuple("Red", "Green", "Blue"));
    EXPECT_EQ(mixer.red_caption.Left(), 120 + 2895 + 105);
    EXPECT_EQ(mixer_window().find("Label9"), &mixer.blue_percent);
    EXPECT_EQ(mixer_window().find("Label1"), &mixer.swatch);

    wait(500);
    EXPECT_EQ(mixer.red_percent.Caption(), "Red : 0%");
    EXPECT_EQ(mixer.blue_percent.Caption(), "Blue : 0%");
}

TEST_F(ColourMixerWindow, MainWindowStaysDisabledWhileItIsOpen)
{
    EXPECT_FALSE(main().Enabled());
    // After four ticks of the mixer timer, the main window is still disabled.
    wait(2000);
    EXPECT_FALSE(main().Enabled());
    EXPECT_TRUE(mixer_window().Visible());
}

TEST_F(ColourMixerWindow, CopyPutsTheSlidersColourTextOnTheClipboardBeforeTheTick)
{
    // HTML placed on the clipboard first shows that a copy leaves only text there.
    clipboard::set_html("<b>old</b>");
    wait(500);
    move(255, 128, 0);
    // No tick has run since the move, yet the copy gives #FF8000, so it reads the sliders.
    EXPECT_EQ(mixer_window().mixer.red_percent.Caption(), "Red : 0%");
    input::click(mixer_window().Command1);
    EXPECT_EQ(clipboard::text(), "#FF8000");
    EXPECT_EQ(clipboard::html(), "");
    // Copying leaves the window open and the main window disabled.
    EXPECT_TRUE(mixer_window().loaded());
    EXPECT_FALSE(main().Enabled());
}

TEST_F(ColourMixerWindow, ExitUnloadsAndEnablesTheMainWindow)
{
    input::click(mixer_window().Command2);
    EXPECT_FALSE(mixer_window().loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(ColourMixerWindow, ReopeningStartsFromTheDesignValues)
{
    move(40, 50, 60);
    wait(500);
    input::click(mixer_window().Command2);
    // Reopening after Exit rebuilds the design values: sliders at 0, a black swatch and "_" labels
    // until the first tick.
    open<Form18>();
    ColourMixer& mixer = mixer_window().mixer;
    EXPECT_EQ(std::make_tuple(mixer.red.Value(), mixer.green.Value(), mixer.blue.Value()), std::make_tuple(0, 0, 0));
    EXPECT_EQ(mixer.swatch.BackColor(), rgb(0, 0, 0));
    EXPECT_EQ(mixer.green_percent.Caption(), "_");
}

// Error number thrown by both overrides of LockedClipboard.
constexpr int k_cannot_open = 521;

// A clipboard that another program holds open.
class LockedClipboard : public platform::forms::HeadlessBackend {
public:
    // Both writing text and clearing throw, so no clipboard write can succeed.
    void set_clipboard_text(std::string_view) override
    {
        throw platform::Error(k_cannot_open, "Clipboard", "Can't open Clipboard");
    }
    void clear_clipboard() override { throw platform::Error(k_cannot_open, "Clipboard", "Can't open Clipboard"); }
};

class LockedClipboardWindow : public DialogTest {
protected:
    // Starts the editor on the throwing backend instead of the default headless one.
    void SetUp() override { start(std::make_unique<LockedClipboard>()); }
};

TEST_F(LockedClipboardWindow, CopyDoesNothingAndReportsNothing)
{
    Form18& window = open<Form18>();
    input::scroll(window.Slider1, 255);
    input::click(window.Command1);
    // The error ends in silence: no message box in the transcript, an empty clipboard and the
    // window still loaded.
    EXPECT_TRUE(backend().transcript().empty());
    EXPECT_EQ(clipboard::text(), "");
    EXPECT_TRUE(window.loaded());
}

} // namespace
} // namespace editor::testing
