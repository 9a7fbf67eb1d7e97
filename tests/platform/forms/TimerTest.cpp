/*
 * Tests timers on the test backend's virtual clock, where advance(ms) moves time forward and runs
 * each tick that falls due, in order. The tests use MainWindow's Timer1 (100 ms, on) and Timer2
 * (250 ms, off until Timer1's third tick).
 */
#include "tests/platform/forms/FormsFixture.h"

namespace forms_test {
namespace {

using Timers = FormsFixture;

TEST_F(Timers, TickOnTheVirtualClockInDueOrder)
{
    start();
    events();
    // The first tick is due at 100, so 99 ms gives none.
    backend().advance(99);
    EXPECT_EQ(events(), "");
    backend().advance(1);
    EXPECT_EQ(events(), "tick1;");
    // The third tick (t=300) stops Timer1 and starts Timer2: due at 550, 800.
    backend().advance(700);
    EXPECT_EQ(events(), "tick1;tick1;tick2;tick2;");
    EXPECT_EQ(backend().clock().now(), 800);
}

// Setting the interval at t=60 restarts the count, so the tick comes at 160 and not at 100. An
// interval of 0 stops the timer.
TEST_F(Timers, SettingIntervalOrEnabledRestartsTheCount)
{
    start();
    events();
    backend().advance(60);
    main_window().Timer1.set_Interval(100);  // due at 160 now
    backend().advance(60);
    EXPECT_EQ(events(), "");
    backend().advance(40);
    EXPECT_EQ(events(), "tick1;");
    main_window().Timer1.set_Interval(0);
    backend().advance(1000);
    EXPECT_EQ(events(), "");
}

// After the unload, 1000 ms give no tick. A new load starts Timer1 from zero, and ticks, kept
// across the unload, goes from 0 to 1.
TEST_F(Timers, UnloadStopsTheWindowsTimersAndTheNextLoadStartsThemAgain)
{
    start();
    app().dispatch([&] { dialog().show(main_window()); });
    app().dispatch([&] { main_window().unload(); });
    backend().advance(1000);
    EXPECT_EQ(main_window().ticks, 0);
    start();
    backend().advance(100);
    EXPECT_EQ(main_window().ticks, 1);
}

// Both timers fall due at 100. Timer1 was set first, so it ticks first.
TEST_F(Timers, EqualDueTimesTickInTheOrderTheyWereSet)
{
    start();
    main_window().Timer2.set_Interval(100);
    main_window().Timer2.set_Enabled(true);  // due at 100, after Timer1
    events();
    backend().advance(100);
    EXPECT_EQ(events(), "tick1;tick2;");
}

// With Timer1 off and Timer2 never started, run returns at once with a normal status and a message
// on stderr.
TEST_F(Timers, UnattendedRunEndsWhenNoTimerIsLeftToWaitFor)
{
    start();
    main_window().Timer1.set_Enabled(false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(backend().run(app()), exit_status::normal);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nothing left to wait for"), std::string::npos);
}

// The replaced Tick unloads the window on its first tick. The clock still advances to 1100, and
// the program does not finish while the dialog stays loaded.
TEST_F(Timers, ATimerMayUnloadItsOwnWindow)
{
    start();
    app().dispatch([&] { dialog().show(main_window()); });
    main_window().Timer1.Tick = [&] { main_window().unload(); };
    backend().advance(100);
    EXPECT_FALSE(main_window().loaded());
    backend().advance(1000);
    EXPECT_EQ(backend().clock().now(), 1100);
    EXPECT_FALSE(app().finished());
}

}  // namespace
}  // namespace forms_test
