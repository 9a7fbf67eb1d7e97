/*
 * Tests the life of a form: loading with design values at the first show, centring, unloading,
 * hiding, resizing, the dialog protocol and cool bar bands. The fixture reaches forms through
 * main_window() and dialog() even before they load. A form's object outlives its loaded state, so
 * the tests inspect it before, during and after. Program steps run inside app().dispatch, and each
 * check of events() sees only what was logged since the last call.
 */
#include "tests/platform/forms/FormsFixture.h"

namespace forms_test {
namespace {

using Lifecycle = FormsFixture;

TEST_F(Lifecycle, ShowLoadsWithDesignValuesAndRunsLoadInsideTheShow)
{
    EXPECT_FALSE(main_window().loaded());
    // Before the first show, controls do not yet hold their design values.
    EXPECT_EQ(main_window().Text1.Text(), "");
    start();
    EXPECT_TRUE(main_window().loaded());
    EXPECT_TRUE(main_window().Visible());
    EXPECT_TRUE(main_window().active());
    EXPECT_EQ(events(), "Load;Resize;Activate;Text1_GotFocus;");
    EXPECT_EQ(main_window().Caption(), "Forms Test");
    EXPECT_EQ(main_window().Text1.Text(), "start");
    EXPECT_EQ(main_window().Text1.Font().Name, "Tahoma");
    EXPECT_EQ(main_window().Combo1.ListCount(), 3);
    EXPECT_EQ(main_window().BackColor(), 0xF4F2F0);
}

TEST_F(Lifecycle, CentresOnTheScreenAndOnTheOwnerAtTheFirstShow)
{
    start();
    // The screen is 15360 by 11520 and the window 9000 by 7200, so Left is (15360 - 9000) / 2 =
    // 3180 and Top is (11520 - 7200) / 2 = 2160.
    EXPECT_EQ(main_window().Left(), (15360 - 9000) / 2);
    EXPECT_EQ(main_window().Top(), (11520 - 7200) / 2);
    app().dispatch([&] { dialog().show(main_window()); });
    EXPECT_EQ(dialog().owner(), &main_window());
    // The 4680 by 3330 dialog is centred on its owner, so Left = 3180 + 2160 = 5340 and Top = 2160
    // + 1935 = 4095.
    EXPECT_EQ(dialog().Left(), main_window().Left() + (9000 - 4680) / 2);
    EXPECT_EQ(dialog().Top(), main_window().Top() + (7200 - 3330) / 2);
}

TEST_F(Lifecycle, UnloadDropsControlStateWhileFormVariablesSurvive)
{
    start();
    main_window().Text1.set_Text("typed");
    main_window().Check1.set_Value(1);
    main_window().List1.add_item("<u>");
    main_window().last_answer = "kept";
    app().dispatch([&] { main_window().unload(); });
    EXPECT_FALSE(main_window().loaded());
    // Unloading discards control state, so Text1 and Check1 return to their design values and
    // List1 to its three design items.
    EXPECT_EQ(main_window().Text1.Text(), "start");
    EXPECT_EQ(main_window().Check1.Value(), 0);
    EXPECT_EQ(main_window().List1.ListCount(), 3);
    // last_answer is a plain member of the form object, which unload leaves alone.
    EXPECT_EQ(main_window().last_answer, "kept");

    start();
    // The second start loads the form again, so the load counter reaches 2.
    EXPECT_EQ(main_window().loads, 2);
    EXPECT_EQ(main_window().Text1.Text(), "start");
}

TEST_F(Lifecycle, UnloadHandlerCanCancel)
{
    start();
    main_window().Check1.set_Value(2);  // the test window cancels its unload then
    app().dispatch([&] { main_window().unload(); });
    // After a cancelled unload the window stays loaded and shown.
    EXPECT_TRUE(main_window().loaded());
    EXPECT_TRUE(main_window().Visible());
}

TEST_F(Lifecycle, TheLastWindowUnloadingFinishesTheProgram)
{
    app().dispatch([&] {
        main_window().show();
        dialog().show(main_window());
    });
    EXPECT_FALSE(app().finished());
    app().dispatch([&] { main_window().unload(); });
    EXPECT_FALSE(app().finished());  // the dialog is still loaded
    app().dispatch([&] { dialog().unload(); });
    // Only when the last loaded window unloads does the application finish.
    EXPECT_TRUE(app().finished());
}

TEST_F(Lifecycle, HideKeepsTheWindowLoadedAndActivatesTheNextWindow)
{
    start();
    app().dispatch([&] { dialog().show(main_window()); });
    EXPECT_TRUE(dialog().active());
    events();
    app().dispatch([&] { dialog().hide(); });
    EXPECT_TRUE(dialog().loaded());
    EXPECT_FALSE(dialog().Visible());
    EXPECT_TRUE(main_window().active());
    // Hiding the active dialog activates the main window, which gives the focus back to Text1.
    EXPECT_EQ(events(), "Activate;Text1_GotFocus;");
}

TEST_F(Lifecycle, ResizeFollowsSizeChangesOnceShown)
{
    start();
    events();
    main_window().set_Width(12000);
    main_window().set_Left(10);  // a move alone is no resize
    main_window().set_Height(7200);  // unchanged
    // Only the width change raises Resize; the move and the unchanged height raise nothing.
    EXPECT_EQ(events(), "Resize;");
}

TEST_F(Lifecycle, DialogProtocolDisablesTheOwnerUntilTheDialogUnloads)
{
    start();
    app().dispatch([&] { main_window().mnuDialog.Click(); });
    // The menu opens the dialog and disables its owner for as long as the dialog is loaded.
    EXPECT_FALSE(main_window().Enabled());
    EXPECT_TRUE(dialog().active());
    EXPECT_EQ(dialog().openings, 1);
    dialog().Text1.set_Text("changed");
    app().dispatch([&] { dialog().cmdClose.Click(); });
    EXPECT_TRUE(main_window().Enabled());
    EXPECT_TRUE(main_window().active());
    // Closing unloads the dialog, so its text is back at the design value.
    EXPECT_EQ(dialog().Text1.Text(), "design");
    app().dispatch([&] { main_window().mnuDialog.Click(); });
    // openings lives in the form object, so it counts each opening across unloads.
    EXPECT_EQ(dialog().openings, 2);
}

TEST_F(Lifecycle, CoolBarBandsAndContainers)
{
    start();
    // Bands are numbered from 1, and band 1 holds Picture1, which in turn contains Command1.
    const CoolBand& band = main_window().CoolBar1.Bands(1);
    EXPECT_EQ(band.Child, &main_window().Picture1);
    EXPECT_EQ(band.Width, 7095);
    EXPECT_EQ(band.MinHeight, 600);
    // get reads a property by its path and reports a child control by its name.
    EXPECT_EQ(main_window().CoolBar1.get("Bands(1).Child"), Value("Picture1"));
    EXPECT_EQ(main_window().Command1.container(), &main_window().Picture1);
    // Asking for a band beyond those present throws platform::Error.
    EXPECT_THROW(main_window().CoolBar1.Bands(2), platform::Error);
}

}  // namespace
}  // namespace forms_test
