/*
 * Drives TimerLoop over a headless backend whose clock advances without real waiting and whose
 * window focus the test sets. Two 33 ms FrameTimers are registered in the fixture's constructor.
 * Their handlers record backend.nowMs() to check when ticks come, nesting, resync after a sleep,
 * pausing while the window is inactive, and the frame rate. run(n, ...) keeps going until the
 * loop's total tick count reaches n, and run(0, predicate) idles until the predicate is true.
 */
#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/timer_loop.h"

namespace vx {
namespace {

// Ignores every mouse event, for loops whose input no test checks.
struct NullSink : InputSink {
  void mouseMove(int, int) override {}
  void mouseDown(MouseButton) override {}
  void mouseUp(MouseButton) override {}
  void mouseWheel(int) override {}
};

// The headless backend with a window focus the test controls.
struct FocusBackend : HeadlessBackend {
  FocusBackend() : HeadlessBackend(HeadlessOptions{}) {}
  bool active() const override { return focused; }
  bool focused = true;
};

class TimerLoopTest : public ::testing::Test {
 protected:
  TimerLoopTest() {
    loop.add(menu);
    loop.add(battle);
  }

  // The backend, input and sink are declared before loop because it is built from them; the timers
  // are registered with it in the constructor.
  FocusBackend backend;
  InputState input;
  NullSink sink;
  TimerLoop loop{backend, input, sink};
  // The second argument marks the timer that keeps running while the window is inactive, as the
  // inactive-window test shows: menu runs and battle waits.
  FrameTimer menu{33, true};
  FrameTimer battle{33, false};
};

TEST_F(TimerLoopTest, TicksComeOneIntervalApartStartingOneIntervalAfterEnabling) {
  // Moves the clock to 1000 ms before enabling, so the first tick lands one interval later at
  // 1033.
  backend.waitUntil(1000, input, sink);
  std::vector<std::uint64_t> times;
  menu.enabled = true;
  menu.onTimer = [&] { times.push_back(backend.nowMs()); };
  loop.run(3, {});
  EXPECT_EQ(times, (std::vector<std::uint64_t>{1033, 1066, 1099}));
  EXPECT_EQ(loop.ticks(), 3);
  EXPECT_EQ(backend.tick(), 3) << "the backend saw every tick begin";
}

TEST_F(TimerLoopTest, TwoTimersShareTheTickCountAndNeverNest) {
  int depth = 0;
  int menuTicks = 0;
  int battleTicks = 0;
  auto handler = [&](int& count) {
    return [&] {
      EXPECT_EQ(++depth, 1) << "a handler ran inside another";
      ++count;
      loop.sleep(100);                    // the other timer falls due meanwhile
      loop.run(0, [] { return false; });  // a nested loop must not tick
      --depth;
    };
  };
  menu.onTimer = handler(menuTicks);
  battle.onTimer = handler(battleTicks);
  menu.enabled = battle.enabled = true;

  loop.run(10, {});
  EXPECT_EQ(loop.ticks(), 10);
  EXPECT_EQ(menuTicks + battleTicks, 10);
  // Each handler sleeps past the other timer's due time, and the test requires only that neither
  // timer is starved of the 10 ticks.
  EXPECT_GE(menuTicks, 4);
  EXPECT_GE(battleTicks, 4);
}

TEST_F(TimerLoopTest, ASleepAdvancesTheClockWithoutATickAndTheTimerResyncs) {
  std::vector<std::uint64_t> times;
  menu.enabled = true;
  menu.onTimer = [&] {
    times.push_back(backend.nowMs());
    // Only the first tick sleeps, pushing the clock from 33 to 533.
    if (times.size() == 1) loop.sleep(500);
  };
  loop.run(4, {});
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times[0], 33u);
  EXPECT_EQ(times[1], 533u) << "resumes at once after the sleep...";
  EXPECT_EQ(times[2], 566u) << "...without a burst of missed ticks";
  EXPECT_EQ(times[3], 599u);
}

TEST_F(TimerLoopTest, TheBattleTimerWaitsWhileTheWindowIsInactive) {
  int battleTicks = 0;
  int menuTicks = 0;
  battle.onTimer = [&] { ++battleTicks; };
  menu.onTimer = [&] { ++menuTicks; };
  battle.enabled = menu.enabled = true;
  backend.focused = false;
  loop.run(5, {});
  EXPECT_EQ(menuTicks, 5);
  EXPECT_EQ(battleTicks, 0);

  menu.enabled = false;
  loop.run(0, [&] { return backend.nowMs() > 2000; });  // idles, nothing may run
  EXPECT_EQ(battleTicks, 0);

  backend.focused = true;
  // run stops when the total tick count reaches 8, and the menu used 5, so the battle timer gets
  // 3.
  loop.run(8, {});
  EXPECT_EQ(battleTicks, 3);
}

TEST_F(TimerLoopTest, AHandlerSwitchesTimersAndTheNewOneStartsOneIntervalLater) {
  std::uint64_t switchedAt = 0;
  std::uint64_t firstBattleTick = 0;
  menu.enabled = true;
  menu.onTimer = [&] {
    switchedAt = backend.nowMs();
    menu.enabled = false;
    battle.enabled = true;
  };
  battle.onTimer = [&] {
    if (firstBattleTick == 0) firstBattleTick = backend.nowMs();
  };
  loop.run(2, {});
  // The battle timer is enabled inside the menu handler and first fires one 33 ms interval after
  // the switch.
  EXPECT_EQ(firstBattleTick, switchedAt + 33);
}

TEST_F(TimerLoopTest, FrameRateCountsTheLastWholeSecond) {
  menu.enabled = true;
  loop.run(0, [&] { return backend.nowMs() >= 3000; });
  // At 33 ms a tick, the last whole second holds 30 ticks, 990 ms, while 31 would need 1023; a
  // timer that never ran reports 0.
  EXPECT_EQ(menu.frameRate(), 30);
  EXPECT_EQ(battle.frameRate(), 0);
}

}  // namespace
}  // namespace vx
