/*
 * Parameterised tests open each dialog through its opener: a button, a menu item, or a control
 * found by name on the main window. Each test checks the caption, the owner and whether the main
 * window becomes disabled. It then unloads the dialog, through its exit button or a direct unload,
 * and expects the main window enabled again. The DialogProtocol tests cover several cases: a
 * disabled main window refusing input, a dialog opened without disabling it, the first unload
 * re-enabling it while another dialog is open, and an opener for a dialog that is already open.
 */
#include "EditorFixture.h"
#include "editor/dialogs/Form10.h"
#include "editor/dialogs/Form12.h"
#include "editor/dialogs/Form14.h"
#include "editor/dialogs/Form15.h"
#include "editor/dialogs/Form16.h"
#include "editor/dialogs/Form17.h"
#include "editor/dialogs/Form18.h"
#include "editor/dialogs/Form19.h"
#include "editor/dialogs/Form2.h"
#include "editor/dialogs/Form20.h"
#include "editor/dialogs/Form21.h"
#include "editor/dialogs/Form22.h"
#include "editor/dialogs/Form23.h"
#include "editor/dialogs/Form24.h"
#include "editor/dialogs/Form25.h"
#include "editor/dialogs/Form4.h"
#include "editor/dialogs/Form6.h"
#include "editor/dialogs/Form7.h"
#include "editor/dialogs/Form9.h"
#include "platform/forms/UserInput.h"

namespace editor::testing {
namespace {

namespace input = platform::forms::input;
using platform::forms::form;
using platform::forms::Form;

// Wraps form<F>() in a non-template function so that an OpenerCase can hold the form to check as a
// plain function pointer.
template<class F> Form& window()
{
    return form<F>();
}

// Selects how open() reaches the opener. A box is any control found by name and clicked, such as
// Text5.
enum class Kind { button, menu_item, box };

struct OpenerCase {
    std::string_view opener;
    Kind kind;
    Form& (*window)();
    std::string_view caption;
    // When true, the dialog's owner must be the main window; when false, it must be nullptr.
    bool owned;
    // When true, the main window must be disabled after the opener runs.
    bool disables;
    // Among the cases in this file, only the Form7 one names a button.
    std::string_view exit_button = {}; // closes the window; none: its unload
};

// Lets gtest print a failing case by its opener name.
std::ostream& operator<<(std::ostream& out, const OpenerCase& test)
{
    return out << test.opener;
}

class DialogOpener : public EditorTest, public ::testing::WithParamInterface<OpenerCase> {
protected:
    void SetUp() override
    {
        start();
        take_transcript();
    }
    // Returns whether the input was accepted. The trailing false is reached only for a Kind value
    // that is not listed.
    bool open(const OpenerCase& test)
    {
        switch (test.kind) {
        case Kind::button:
            return input::click(main().button(test.opener));
        case Kind::menu_item:
            return input::menu(main().menu_item(test.opener));
        case Kind::box:
            // find returns a pointer that is dereferenced unchecked, so the named control must
            // exist on the main window.
            return input::click(*main().find(test.opener));
        }
        return false;
    }
};

TEST_P(DialogOpener, ShowsItsWindowAndTheUnloadEnablesTheMainWindow)
{
    const OpenerCase& test = GetParam();
    ASSERT_TRUE(open(test));
    Form& opened = test.window();
    EXPECT_TRUE(opened.loaded());
    EXPECT_TRUE(opened.Visible());
    EXPECT_EQ(opened.Caption(), test.caption);
    EXPECT_EQ(opened.owner(), test.owned ? &main() : nullptr);
    EXPECT_EQ(main().Enabled(), !test.disables);
    // Opening a dialog must show no message box.
    EXPECT_TRUE(take_transcript().empty());
    if (test.exit_button.empty())
        app().dispatch([&] { opened.unload(); });
    else
        input::click(*opened.find(test.exit_button));
    EXPECT_FALSE(opened.loaded());
    EXPECT_TRUE(main().Enabled());
}

// Test names are taken from the opener, so each opener appears once. The same form can behave
// differently by opener. Command63 opens Form6 and disables the main window, while dgdg opens it
// owned but leaves the main window enabled. Form21 opened through dtye is unowned and disables
// nothing, unlike through Command41 or Text5.
INSTANTIATE_TEST_SUITE_P(Openers, DialogOpener,
    ::testing::Values(OpenerCase { "fgf4", Kind::menu_item, &window<Form2>, "About - HTML Editor v5.0.0", true, true },
        OpenerCase { "rtyrty5", Kind::menu_item, &window<Form4>, " Open Web Site", true, true },
        OpenerCase { "Command63", Kind::button, &window<Form6>, " Auto Link", true, true },
        OpenerCase { "dgdg", Kind::menu_item, &window<Form6>, " Auto Link", true, false },
        OpenerCase { "gdhd784", Kind::menu_item, &window<Form7>, " Advanced Style Editor", true, true, "Command2" },
        OpenerCase { "Command58", Kind::button, &window<Form9>, "Advanced Code Editor", true, true },
        OpenerCase { "dg36h", Kind::menu_item, &window<Form10>, "  Developer's Details", true, true },
        OpenerCase { "Command55", Kind::button, &window<Form12>, "  Compiling Document [ Code ]", true, true },
        OpenerCase { "rtw5", Kind::menu_item, &window<Form12>, "  Compiling Document [ Code ]", true, true },
        OpenerCase { "Command23", Kind::button, &window<Form14>, " Add Video or audio", true, true },
        OpenerCase { "gf45", Kind::menu_item, &window<Form14>, " Add Video or audio", true, true },
        OpenerCase { "Command73", Kind::button, &window<Form15>, " Text Layer", true, true },
        OpenerCase { "sfg4", Kind::menu_item, &window<Form15>, " Text Layer", true, true },
        OpenerCase { "Command57", Kind::button, &window<Form16>, " Scrolling Text", true, true },
        OpenerCase { "rgrst356", Kind::menu_item, &window<Form16>, " Scrolling Text", true, true },
        OpenerCase { "Command45", Kind::button, &window<Form17>, " Page border", true, true },
        OpenerCase { "dgst65w", Kind::menu_item, &window<Form17>, " Page border", true, true },
        OpenerCase { "gh", Kind::menu_item, &window<Form18>, " RGB Color mixer (Hex)", true, true },
        OpenerCase { "Command65", Kind::button, &window<Form19>, "Insert Table", true, true },
        OpenerCase { "sfs35", Kind::menu_item, &window<Form19>, "Insert Table", true, true },
        OpenerCase { "cvvc", Kind::menu_item, &window<Form20>, "  Insert Pharagraph", true, true },
        OpenerCase { "Command41", Kind::button, &window<Form21>, "  Text Color", true, true },
        OpenerCase { "Text5", Kind::box, &window<Form21>, "  Text Color", true, true },
        OpenerCase { "dtye", Kind::menu_item, &window<Form21>, "  Text Color", false, false },
        OpenerCase { "rstra54", Kind::menu_item, &window<Form22>, "  Email link", true, true },
        OpenerCase { "Command68", Kind::button, &window<Form23>, "  Add Ruler", true, true },
        OpenerCase { "sfs34", Kind::menu_item, &window<Form23>, "  Add Ruler", true, true },
        OpenerCase { "Command40", Kind::button, &window<Form24>, "  Back color", true, true },
        OpenerCase { "dtw54", Kind::menu_item, &window<Form24>, "  Back color", true, true },
        OpenerCase { "Command56", Kind::button, &window<Form25>, "  Link Colors", true, true },
        OpenerCase { "yteye", Kind::menu_item, &window<Form25>, "  Link Colors", true, true }),
    [](const auto& info) { return std::string(info.param.opener); });

class DialogProtocol : public EditorTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(DialogProtocol, WhileADialogIsOpenTheMainWindowTakesNoInput)
{
    // Command65 opens Form19, which disables the main window.
    ASSERT_TRUE(input::click(main().button("Command65")));
    EXPECT_FALSE(main().Enabled());
    take_transcript();
    // While disabled, key, menu and click input all return false, and nothing is shown. Form25,
    // whose opener is Command56, stays unloaded.
    EXPECT_FALSE(input::key(main().Text4, *platform::forms::parse_key("Ctrl+S")));
    EXPECT_FALSE(input::menu(main().menu_item("jh")));
    EXPECT_FALSE(input::click(main().button("Command56")));
    EXPECT_TRUE(take_transcript().empty());
    EXPECT_FALSE(form<Form25>().loaded());
    // Unloading Form19 re-enables the main window, so the same menu item is now accepted.
    app().dispatch([] { form<Form19>().unload(); });
    EXPECT_TRUE(input::menu(main().menu_item("jh")));
}

TEST_F(DialogProtocol, WithAutoLinkOpenTheMainWindowStillWorks)
{
    ASSERT_TRUE(input::menu(main().menu_item("dgdg")));
    EXPECT_TRUE(input::menu(main().menu_item("jh")));
    // The expected body shows that the menu item took effect on the page while Form6 stayed
    // visible.
    EXPECT_EQ(main().DHTMLEdit1.DOM().body()->innerHTML(), "<P>&nbsp;</P><h1>Heading 1");
    EXPECT_TRUE(form<Form6>().Visible());
}

TEST_F(DialogProtocol, TheFirstWindowToUnloadEnablesTheMainWindow)
{
    ASSERT_TRUE(input::menu(main().menu_item("dtye")));
    ASSERT_TRUE(input::click(main().button("Command65")));
    EXPECT_FALSE(main().Enabled());
    // Form21 never disabled the main window, yet its unload re-enables it while Form19 remains
    // visible.
    app().dispatch([] { form<Form21>().unload(); });
    EXPECT_TRUE(main().Enabled());
    EXPECT_TRUE(form<Form19>().Visible());
}

TEST_F(DialogProtocol, AnOpenerForAnOpenWindowBringsItBackAndDisables)
{
    ASSERT_TRUE(input::menu(main().menu_item("dgdg")));
    // Form6 is already open through dgdg. Its button opener brings it back active and disables the
    // main window, which dgdg did not.
    ASSERT_TRUE(input::click(main().button("Command63")));
    EXPECT_TRUE(form<Form6>().Visible());
    EXPECT_TRUE(form<Form6>().active());
    EXPECT_FALSE(main().Enabled());
}

} // namespace
} // namespace editor::testing
