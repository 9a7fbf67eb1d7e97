/*
 * Tests the editor's five colour dialogs on a headless backend. A parameterised suite checks each
 * dialog's window style, and checks that its cancel button unloads it, enables the main window and
 * leaves the page alone. Fixed tests then cover the text colour, background colour and link colour
 * dialogs. Each test starts the editor, opens a dialog through show_dialog (owned by the main
 * window, which it disables) and drives it with the input helpers. wait() runs the virtual clock
 * so the mixer's 500 ms timer can tick, and results are read through page(), the DOM or the
 * backend's transcript.
 */
#include "ColourFixture.h"
#include "editor/dialogs/Form17.h"
#include "editor/dialogs/Form18.h"
#include "editor/dialogs/Form21.h"
#include "editor/dialogs/Form24.h"
#include "editor/dialogs/Form25.h"
#include "platform/text/Utf8.h"

namespace editor::testing {
namespace {

using platform::forms::Answer;
using platform::forms::Border;
using platform::forms::StartPosition;

// Fixture that starts the editor before each test and can replace the page shown in the main
// window.
class ColourDialogs : public DialogTest {
protected:
    void SetUp() override { start(); }
    // Sets the design view's HTML, then refreshes the code view so the main window's code pane
    // matches the new page before any dialog opens.
    void load_page(std::string_view html)
    {
        main().DHTMLEdit1.set_DocumentHTML(html);
        main().refresh_code_view();
    }
};

// Each dialog's window, and the button that closes it without a change.
struct DialogCase {
    const char* name;
    // Opens the dialog through show_dialog and returns it as a plain Form, so one test body serves
    // every dialog type.
    Form& (*open)();
    const char* caption;
    // Form24 is the only row with a fixed_single border; the others are fixed_dialog.
    Border border;
    // Width and Height are compared exactly with the form's own values, in the same units.
    int width;
    int height;
    StartPosition position;
    // Returns the button that closes the dialog without a change; the static_cast holds only
    // because it is handed the form that the same row's open returned.
    Control& (*cancel)(Form&);
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const DialogCase& test)
{
    return out << test.name;
}

// Form17 cancels with Command1, while every other row uses Command2.
const DialogCase k_dialogs[] = {
    { "Form17", []() -> Form& { return show_dialog<Form17>(); }, " Page border", Border::fixed_dialog, 6000, 4890,
        StartPosition::windows_default, [](Form& f) -> Control& { return static_cast<Form17&>(f).Command1; } },
    { "Form18", []() -> Form& { return show_dialog<Form18>(); }, " RGB Color mixer (Hex)", Border::fixed_dialog, 6705,
        2385, StartPosition::center_screen, [](Form& f) -> Control& { return static_cast<Form18&>(f).Command2; } },
    { "Form21", []() -> Form& { return show_dialog<Form21>(); }, "  Text Color", Border::fixed_dialog, 6105, 2265,
        StartPosition::center_screen, [](Form& f) -> Control& { return static_cast<Form21&>(f).Command2; } },
    { "Form24", []() -> Form& { return show_dialog<Form24>(); }, "  Back color", Border::fixed_single, 6600, 2250,
        StartPosition::center_screen, [](Form& f) -> Control& { return static_cast<Form24&>(f).Command2; } },
    { "Form25", []() -> Form& { return show_dialog<Form25>(); }, "  Link Colors", Border::fixed_dialog, 4680, 3480,
        StartPosition::center_screen, [](Form& f) -> Control& { return static_cast<Form25&>(f).Command2; } },
};

// Runs each TEST_P below once per row of k_dialogs on a freshly started editor.
class EveryDialog : public ColourDialogs, public ::testing::WithParamInterface<DialogCase> { };

TEST_P(EveryDialog, WindowHasNoControlBoxAndStaysOutOfTheTaskbar)
{
    Form& dialog = GetParam().open();
    EXPECT_EQ(dialog.Caption(), GetParam().caption);
    EXPECT_EQ(dialog.BorderStyle(), GetParam().border);
    EXPECT_EQ(std::make_tuple(dialog.Width(), dialog.Height()), std::make_tuple(GetParam().width, GetParam().height));
    EXPECT_EQ(dialog.StartUpPosition(), GetParam().position);
    EXPECT_FALSE(dialog.ControlBox());
    EXPECT_FALSE(dialog.MinButton());
    EXPECT_FALSE(dialog.MaxButton());
    EXPECT_FALSE(dialog.ShowInTaskbar());
    // A false result means the close request was refused, so the dialog must still be loaded on
    // the next line.
    EXPECT_FALSE(input::close(dialog));
    EXPECT_TRUE(dialog.loaded());
}

TEST_P(EveryDialog, CancelClosesAndEnablesTheMainWindow)
{
    Form& dialog = GetParam().open();
    EXPECT_FALSE(main().Enabled());
    // Two ticks of the mixer timer run first, so any tick-driven writes happen before the page
    // snapshot that cancel must leave unchanged.
    wait(1000);
    std::string before = page();
    input::click(GetParam().cancel(dialog));
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(page(), before);
}

// The menu item "Color..." leaves the main window enabled; closing the dialog
// enables it in any case.
TEST_P(EveryDialog, UnloadEnablesTheMainWindowAlsoWhenOpenedWithoutDisabling)
{
    Form& dialog = GetParam().open();
    // Re-enables the main window by hand, as an opener that never disabled it would leave it, so
    // the test shows that cancel enables it regardless.
    main().set_Enabled(true);
    input::click(GetParam().cancel(dialog));
    EXPECT_TRUE(main().Enabled());
}

// The name generator makes each instance read as, for example,
// ColourAndBorder/EveryDialog.CancelClosesAndEnablesTheMainWindow/Form21.
INSTANTIATE_TEST_SUITE_P(ColourAndBorder, EveryDialog, ::testing::ValuesIn(k_dialogs),
    [](const auto& info) { return std::string(info.param.name); });

// Text colour

TEST_F(ColourDialogs, TextColourDialogDesign)
{
    Form21& dialog = open<Form21>();
    EXPECT_EQ(dialog.Text1.Text(), "#000000");
    EXPECT_EQ(dialog.Label3.Caption(), "Hex Value :");
    EXPECT_EQ(std::make_tuple(dialog.Command1.Caption(), dialog.Command1.ToolTipText()), std::make_tuple("&Ok", "OK"));
    EXPECT_EQ(std::make_tuple(dialog.Command2.Caption(), dialog.Command2.ToolTipText()),
        std::make_tuple("&Cancel", "Cancel"));
    ColourMixer& mixer = dialog.mixer;
    EXPECT_EQ(
        std::make_tuple(mixer.frame.Left(), mixer.frame.Top(), mixer.frame.Width()), std::make_tuple(120, 0, 3495));
    EXPECT_EQ(mixer.red_caption.Caption(), "R");
    // The red caption sits right of the slider: slider left 120 plus slider width 2895 plus a 105
    // gap gives 3120.
    EXPECT_EQ(mixer.red_caption.Left(), 120 + 2895 + 105);
    // The mixer's controls are registered on the dialog under the form's names, so find("Label2")
    // resolves to the mixer member.
    EXPECT_EQ(dialog.find("Label2"), &mixer.red_percent);
    EXPECT_EQ(dialog.Slider1.ToolTipText(), "Red");
    // Until the first tick the percentage labels show their design text; after 500 ms they show
    // "Red : 0%".
    wait(500);
    EXPECT_EQ(mixer.red_percent.Caption(), "Red : 0%");
    // Green at 255 with red and blue at 0 is written to Text1 as #00FF00 on the next tick.
    input::scroll(dialog.Slider2, 255);
    wait(500);
    EXPECT_EQ(dialog.Text1.Text(), "#00FF00");
}

TEST_F(ColourDialogs, TextColourOkColoursTheSelectionFromTheSlidersAndCloses)
{
    load_page("<html><head></head><body><p>Plain words</p></body></html>");
    main().DHTMLEdit1.select("Plain");
    Form21& dialog = open<Form21>();
    wait(500);
    input::scroll(dialog.Slider1, 255);
    // Typed after the scroll and before any tick, so OK yielding #FF0000 shows it reads the
    // sliders, not the text box.
    dialog.Text1.set_Text("#00FF00");
    input::click(dialog.Command1);
    EXPECT_EQ(main().Text5.Text(), "#FF0000");
    // Case is folded because the serialized page may spell the colour in either case.
    EXPECT_NE(platform::text::fold_case(page()).find("#ff0000"), std::string::npos) << page();
    // The main window's Text4 must hold the edited element's inner HTML after the change.
    EXPECT_EQ(main().Text4.Text(), main().DHTMLEdit1.DOM().activeElement()->innerHTML());
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(ColourDialogs, TextColourOkAtACaretColoursWhatIsTypedNext)
{
    load_page("<html><head></head><body><p>Plain words</p></body></html>");
    main().DHTMLEdit1.select("words");
    auto& editor = main().DHTMLEdit1.editor();
    // Collapses the selection to a caret at the end of "words", so nothing is selected when OK is
    // pressed.
    editor.set_selection(platform::dhtml::editing::Selection::caret(editor.selection().end()));
    Form21& dialog = open<Form21>();
    input::scroll(dialog.Slider1, 255);
    input::click(dialog.Command1);
    input::type(main().DHTMLEdit1, "!");
    // The colour takes effect on the next typed character, which lands in a new FONT element after
    // the existing text.
    EXPECT_EQ(main().DHTMLEdit1.DOM().activeElement()->innerHTML(), "<p>Plain words<FONT color=#ff0000>!</FONT></p>");
}

// Background colour

TEST_F(ColourDialogs, BackgroundOkSetsThePagesBackgroundAndCloses)
{
    load_page("<html><head></head><body bgcolor=\"#FFFFFF\"><p>Page</p></body></html>");
    Form24& dialog = open<Form24>();
    // The background dialog's mixer timer is registered under the name Timer2.
    EXPECT_EQ(dialog.find("Timer2"), &dialog.mixer.timer);
    // The sliders are untouched, so the mixer's black start value replaces the page's white
    // background.
    input::click(dialog.Command1);
    EXPECT_EQ(main().DHTMLEdit1.DOM().bgColor(), "#000000");
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(ColourDialogs, BackgroundOkReadsTheSlidersNotTheLastTick)
{
    Form24& dialog = open<Form24>();
    input::scroll(dialog.Slider1, 30);
    input::scroll(dialog.Slider2, 45);
    input::scroll(dialog.Slider3, 158);
    // The design text "_" is still shown, which proves no tick has run before OK.
    EXPECT_EQ(dialog.mixer.red_percent.Caption(), "_");
    input::click(dialog.Command1);
    // The sliders 30, 45 and 158 give 1e, 2d and 9e; the DOM reports the colour in lower case, and
    // the next line checks that the serialized page uses upper case.
    EXPECT_EQ(main().DHTMLEdit1.DOM().bgColor(), "#1e2d9e");
    EXPECT_NE(page().find("bgColor=\"#1E2D9E\""), std::string::npos) << page();
}

// Link colours

TEST_F(ColourDialogs, LinkColoursShowThePagesColoursInCapitals)
{
    struct Case {
        const char* body;
        const char* fresh;
        const char* visited;
    };
    // Absent attributes show the defaults #0000FF and #800080, the named "purple" shows as
    // #800080, "#abc" expands to #AABBCC, and text that is not a colour is shown upper-cased as it
    // stands.
    for (const Case& test : { Case { "<body>", "#0000FF", "#800080" },
             Case { "<body alink=\"#ff00aa\" vlink=\"purple\">", "#FF00AA", "#800080" },
             Case { "<body alink=\"notacolour\" vlink=\"#abc\">", "NOTACOLOUR", "#AABBCC" } }) {
        SCOPED_TRACE(test.body);
        load_page(std::string("<html><head></head>") + test.body + "<p>x</p></body></html>");
        Form25& dialog = open<Form25>();
        EXPECT_EQ(dialog.Text1.Text(), test.fresh);
        EXPECT_EQ(dialog.Text2.Text(), test.visited);
        // Each case closes its dialog with Command2 so the next iteration opens it afresh.
        input::click(dialog.Command2);
    }
}

TEST_F(ColourDialogs, LinkColoursDialogDesign)
{
    Form25& dialog = open<Form25>();
    EXPECT_EQ(dialog.Frame1.Caption(), "Fresh Link");
    EXPECT_EQ(dialog.Text1.container(), &dialog.Frame1);
    EXPECT_EQ(dialog.Text1.ToolTipText(), "Fresh Link Color Hex");
    EXPECT_EQ(dialog.Frame2.Caption(), "Visited Link");
    EXPECT_EQ(dialog.Text2.container(), &dialog.Frame2);
    EXPECT_EQ(dialog.Text2.ToolTipText(), "Visited Link Color Hex");
    EXPECT_EQ(std::make_tuple(dialog.Command1.Caption(), dialog.Command1.ToolTipText()), std::make_tuple("&Ok", "OK"));
}

TEST_F(ColourDialogs, LinkColoursOkWithAnEmptyBoxAsksAndStaysOpen)
{
    struct Case {
        const char* fresh;
        const char* visited;
    };
    // Either box empty, or both, must raise the same message box.
    for (const Case& test : { Case { "", "#500050" }, Case { "#FF0000", "" }, Case { "", "" } }) {
        SCOPED_TRACE(std::string(test.fresh) + "|" + test.visited);
        Form25& dialog = open<Form25>();
        dialog.Text1.set_Text(test.fresh);
        dialog.Text2.set_Text(test.visited);
        // Remembers the transcript length so that only the entry added by this click is checked.
        std::size_t seen = backend().transcript().size();
        // Queues the answer the headless backend gives to the message box that the click raises.
        backend().queue_answer(Answer::ok);
        input::click(dialog.Command1);
        ASSERT_EQ(backend().transcript().size(), seen + 1);
        EXPECT_EQ(backend().transcript().back(),
            R"(msgbox "Brenix HTML Editor" "Fill Hex Color codes." ok exclamation -> ok)");
        EXPECT_TRUE(dialog.loaded());
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(std::make_tuple(dialog.Text1.Text(), dialog.Text2.Text()), std::make_tuple(test.fresh, test.visited));
        // The page keeps its default active link colour, so nothing was applied.
        EXPECT_EQ(main().DHTMLEdit1.DOM().alinkColor(), "#0000ff");
        input::click(dialog.Command2);
    }
}

TEST_F(ColourDialogs, LinkColoursOkSetsActiveAndVisitedColoursAsTyped)
{
    load_page("<html><head></head><body link=\"#111111\"><p>x</p></body></html>");
    Form25& dialog = open<Form25>();
    dialog.Text1.set_Text("#FF0000");
    // A single space counts as filled, so it passes the empty check and is written to vLink
    // verbatim.
    dialog.Text2.set_Text(" ");
    input::click(dialog.Command1);
    // An empty transcript shows that no message box was raised.
    EXPECT_TRUE(backend().transcript().empty());
    EXPECT_EQ(main().DHTMLEdit1.DOM().alinkColor(), "#ff0000");
    EXPECT_EQ(main().DHTMLEdit1.DOM().body()->attribute("vLink"), " ");
    // Only aLink and vLink change; the body's existing link attribute stays as it was.
    EXPECT_EQ(main().DHTMLEdit1.DOM().body()->attribute("link"), "#111111");
    EXPECT_FALSE(dialog.loaded());
    EXPECT_TRUE(main().Enabled());
}

TEST_F(ColourDialogs, LinkColoursTypedTextStaysInsideItsAttribute)
{
    Form25& dialog = open<Form25>();
    // The text holds double quotes, and the test checks they cannot end the attribute value.
    dialog.Text1.set_Text("red\" onload=\"alert(1)");
    input::click(dialog.Command1);
    EXPECT_EQ(page().find("onload=\"alert"), std::string::npos) << page();
    // No onload attribute appears; the whole text, quotes included, stays the aLink value.
    EXPECT_EQ(main().DHTMLEdit1.DOM().body()->attribute("onload"), std::nullopt);
    EXPECT_EQ(main().DHTMLEdit1.DOM().body()->attribute("aLink"), "red\" onload=\"alert(1)");
}

} // namespace
} // namespace editor::testing
