#include "ships/warp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/game_fixture.h"

namespace vx {
namespace {

// Ship 1 (ours) and ship 2, the target it would chase, far ahead of it.
class WarpTest : public ::testing::Test {
 protected:
  // Sound is switched on so the drive sounds counted by the timer cases can be played; with two
  // ships, ship 2 is the only other ship.
  WarpTest() {
    form.SoundOn = 1;
    form.ShipCount = 2;
    resetShips();
  }

  // 1000 hull is 100 %.
  static Tlod soundShip(double x) {
    // Both ships are built alike: full hull, intact engines, turn rate 4 and maxSpeed 8; 8 is also
    // the speed the ending warps below settle at.
    Tlod ship(0, 255, x, 300);
    ship.hull = 1000;
    ship.hullPct = 10;
    ship.engineState = kIntact;
    ship.turnRate = 4;
    ship.maxSpeed = 8;
    return ship;
  }

  // Puts the ships 5000 apart on the x axis, at 500 and 5500, with ship 1 targeting ship 2, and
  // empties the report lines; the looped cases call this so no state leaks from one row into the
  // next.
  void resetShips() {
    own() = soundShip(500);
    enemy() = soundShip(5500);
    own().target = 2;
    form.ReportLines = {};
  }

  // Each tick is one call of warpStep on the whole form.
  void tick(int ticks = 1) {
    for (int t = 0; t < ticks; ++t) warpStep(form);
  }

  int timesPlayed(std::string_view sound) const { return testing::timesPlayed(form, sound); }

  Tlod& own() { return form.Ships[1]; }
  Tlod& enemy() { return form.Ships[2]; }

  testing::HeadlessGame game;
  // Declared after game because members are initialised in declaration order, so this reference
  // binds to a game that already exists.
  TForm1& form = game.form;
};

// Each helper sets just the flags and timer of one order; straight and emergency warps differ only
// in the timer, 80 against 160.
void straightWarp(Tlod& ship) {
  ship.warpEngage = 1;
  ship.warpEngageTimer = 80;
}

void emergencyWarp(Tlod& ship) {
  straightWarp(ship);
  ship.warpEngageTimer = 160;
}

void pursuitWarp(Tlod& ship) {
  ship.pursuit = 1;
  ship.pursuitTimer = 70;
}

void dropOut(Tlod& ship) {
  // A drop-out starts from a ship that is at warp and leaving it, with 50 ticks on the clock.
  ship.warping = ship.warpEngage = 1;
  ship.leavingWarp = 1;
  ship.dropOutTimer = 50;
}

void dropOutOfPursuit(Tlod& ship) {
  dropOut(ship);
  // A pursuit being left is flagged as pursuit rather than as an engaged warp.
  ship.warpEngage = 0;
  ship.pursuit = 1;
}

// Every timer holds the speed, ramps it one step a tick, then sets the new
// speed on its last tick; the drive is heard once on a fixed tick.
TEST_F(WarpTest, TimersRampTheSpeedThenEnterOrLeaveWarp) {
  // One row per order: how many ticks the speed holds, how many it ramps and by how much, the
  // speed set on the last tick, and the tick on which the sound is first heard.
  struct Countdown {
    const char* what;
    byte zoom;
    void (*order)(Tlod&);
    double startSpeed;
    int steadyTicks;
    int rampTicks;
    double rampStep;
    double finalSpeed;
    bool warpingAfter;
    std::string_view sound;
    int soundTick;
  };
  const Countdown cases[] = {
      {"straight warp", 2, straightWarp, 0, 60, 18, 1, 40, true, "WarpIn", 21},
      {"emergency warp", 1, emergencyWarp, 0, 140, 18, 1, 80, true, "WarpIn", 101},
      {"pursuit", 2, pursuitWarp, 0, 50, 18, 1, 50, true, "WarpIn", 11},
      {"drop-out", 1, dropOut, 80, 20, 28, -2, 8, false, "WarpOut", 21},
      {"drop-out of a pursuit, zoomed in", 4, dropOutOfPursuit, 20, 20, 28, -0.5, 8, false, "WarpOut", 21},
  };
  for (const Countdown& c : cases) {
    SCOPED_TRACE(c.what);
    resetShips();
    form.ZoomLevel = c.zoom;
    enemy().warping = 1;  // the chased ship stays at warp, idle and out of reach
    own().speed = c.startSpeed;
    c.order(own());
    const int heardBefore = timesPlayed(c.sound);
    // In every row the last tick is one less than the order's timer: 60 + 18 + 1 = 79 for the
    // straight warp's 80, and 20 + 28 + 1 = 49 for the drop-out's 50.
    const int lastTick = c.steadyTicks + c.rampTicks + 1;
    for (int t = 1; t <= lastTick; ++t) {
      tick();
      // Ticks spent ramping so far; for the drop-out at tick 30, 30 - 20 = 10 ramped ticks give 80
      // + 10 × -2 = 60.
      const int rampedTicks = std::clamp(t - c.steadyTicks, 0, c.rampTicks);
      // On the last tick the final speed replaces the ramp: the straight warp climbs from 0 to 18
      // by tick 78, then jumps to 40 on tick 79.
      const double expected = t == lastTick ? c.finalSpeed : c.startSpeed + rampedTicks * c.rampStep;
      ASSERT_DOUBLE_EQ(own().speed, expected) << "tick " << t;
      // The warp flag flips only on the last tick: it stays off until then when entering warp, and
      // on until then when leaving it.
      ASSERT_EQ(own().warping == 1, t == lastTick ? c.warpingAfter : !c.warpingAfter) << "tick " << t;
      // Counting from heardBefore checks that the sound plays exactly once, from its tick on, not
      // merely that it played at some point.
      ASSERT_EQ(timesPlayed(c.sound) - heardBefore, t >= c.soundTick ? 1 : 0) << "tick " << t;
    }
    // Five more ticks show that the spent timer does not fire a second time.
    tick(5);
    EXPECT_DOUBLE_EQ(own().speed, c.finalSpeed) << "a spent timer does nothing";
    EXPECT_EQ(timesPlayed(c.sound) - heardBefore, 1);
    // Leaving warp also clears both the pursuit flag and the engage flag, so neither kind of order
    // outlives the drop-out.
    if (!c.warpingAfter) {
      EXPECT_EQ(own().pursuit, 0);
      EXPECT_EQ(own().warpEngage, 0);
    }
  }
}

// Zoom 2: the pacing range is 500.
TEST_F(WarpTest, PursuerPacesTheTargetWhenCloseAndNeverFallsBehind) {
  struct Pace {
    const char* what;
    double distance;
    double targetSpeed;
    byte targetEngines;
    double expected;
  };
  // Ship 1 runs at 50. Within 400 of the target it matches the target's speed, halved when the
  // target's engines are damaged (40 becomes 20). At 600 it takes the higher of its own speed and
  // the target's, so 50 against 40 stays 50, and 60 beats 50.
  const Pace cases[] = {
      {"close behind damaged engines: half their speed", 400, 40, kDamaged, 20},
      {"close behind: the target's speed", 400, 40, kIntact, 40},
      {"close behind a slower target: slows down", 400, 30, kIntact, 30},
      {"far behind a slower target: keeps its speed", 600, 40, kIntact, 50},
      {"far behind a faster target: catches up", 600, 60, kIntact, 60},
      {"a target without engine state counts as intact", 400, 40, 0, 40},
  };
  // Set once outside the loop because resetShips leaves the zoom alone.
  form.ZoomLevel = 2;
  for (const Pace& c : cases) {
    SCOPED_TRACE(c.what);
    resetShips();
    own().warping = own().pursuit = 1;
    own().speed = 50;
    enemy().warping = 1;
    enemy().x = own().x + c.distance;
    enemy().speed = c.targetSpeed;
    enemy().engineState = c.targetEngines;
    tick();
    EXPECT_DOUBLE_EQ(own().speed, c.expected);
    EXPECT_EQ(own().warping, 1);
  }
}

// A straight warp ordered while the pursuit spooled up ends with the chase too;
// left engaged, the helm would stay locked for good.
TEST_F(WarpTest, PursuitEndsWhenTheTargetLeavesWarp) {
  struct Chase {
    const char* what;
    bool targetWarping;
    byte target;
    bool ends;
  };
  // The chase ends when the target is no longer at warp or when ship 1 has no target (target 0).
  const Chase cases[] = {
      {"target still at warp", true, 2, false},
      {"target dropped out", false, 2, true},
      {"no target any more", true, 0, true},
  };
  for (const Chase& c : cases) {
    SCOPED_TRACE(c.what);
    resetShips();
    own().warping = own().pursuit = own().warpEngage = 1;
    own().speed = 100;
    own().target = c.target;
    enemy().warping = c.targetWarping;
    tick();
    // An ended chase leaves ship 1 at 8, the maxSpeed soundShip gives it, with warp, pursuit and
    // engage cleared together; otherwise it keeps speed 100 and all three flags stay set.
    EXPECT_DOUBLE_EQ(own().speed, c.ends ? 8 : 100);
    EXPECT_EQ(own().warping, !c.ends);
    EXPECT_EQ(own().pursuit, !c.ends);
    EXPECT_EQ(own().warpEngage, !c.ends);
  }
}

TEST_F(WarpTest, WarpCollapsesBelowTheLowestWarpSpeed) {
  struct Collapse {
    byte zoom;
    double speed;
    bool collapses;
  };
  // The lowest warp speed lies between 19.5 and 20 at zoom 1 and between 4.9 and 5 at zoom 4; both
  // pairs fit 20 divided by the zoom.
  const Collapse cases[] = {{1, 19.5, true}, {1, 20, false}, {4, 4.9, true}, {4, 5, false}};
  for (const Collapse& c : cases) {
    SCOPED_TRACE(::testing::Message() << "zoom " << int(c.zoom) << ", speed " << c.speed);
    resetShips();
    form.ZoomLevel = c.zoom;
    own().warping = own().warpEngage = 1;
    own().speed = c.speed;
    tick();
    // A collapse drops the ship to 8 and clears both warp flags; a ship exactly at the limit keeps
    // its speed and stays at warp.
    EXPECT_DOUBLE_EQ(own().speed, c.collapses ? 8 : c.speed);
    EXPECT_EQ(own().warping, !c.collapses);
    EXPECT_EQ(own().warpEngage, !c.collapses);
  }
}

// 1000 hull is 100 %: 94 rounds to 9 %, 96 to 10 %.
TEST_F(WarpTest, CrippledShipTumblesOutOfWarp) {
  struct Damage {
    const char* what;
    double hull;
    byte engines;
    bool tumbles;
  };
  // Hull below 10 % or destroyed engines make the ship tumble; inoperative engines do not.
  const Damage cases[] = {
      {"hull below 10 %", 94, kIntact, true},
      {"engines destroyed", 1000, kDestroyed, true},
      {"hull rounds to 10 %", 96, kIntact, false},
      {"engines inoperative", 1000, kInoperative, false},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    resetShips();
    own().hull = c.hull;
    own().engineState = c.engines;
    own().warping = own().warpEngage = 1;
    own().heading = own().warpCourse = 100;
    own().speed = 80;
    tick();
    // A tumbling ship turns 2 off its warp course and loses 1 of speed each tick: heading 100
    // becomes 102 and speed 80 becomes 79.
    EXPECT_EQ(own().heading, c.tumbles ? 102 : 100);
    EXPECT_DOUBLE_EQ(own().speed, c.tumbles ? 79 : 80);
    tick(60);
    // After 61 ticks the speed is 80 - 61 = 19 and the ship is still at warp; the next tick brings
    // the collapse down to 8.
    EXPECT_DOUBLE_EQ(own().speed, c.tumbles ? 19 : 80);
    EXPECT_EQ(own().warping, 1);
    tick();
    EXPECT_EQ(own().warping, !c.tumbles) << "the field gives out below warp speed";
    EXPECT_DOUBLE_EQ(own().speed, c.tumbles ? 8 : 80);
  }
}

// While entering warp, the turn is decided by a plain greater-than test rather than the short way:
// from 10 towards 250 the ship turns up by 8 a tick, although 250 lies only 16 below 10 across
// north.
TEST_F(WarpTest, EngagingShipTurnsOntoItsCourseByPlainComparison) {
  own().heading = 10;
  own().turnRate = 8;
  own().warpCourse = 250;
  straightWarp(own());
  tick();
  EXPECT_EQ(own().heading, 18) << "the long way round";
  tick(28);
  // 28 more ticks at 8 each take 18 to 242; the next tick closes the last 8 exactly, and the ship
  // then holds 250.
  EXPECT_EQ(own().heading, 242);
  tick();
  EXPECT_EQ(own().heading, 250);
  tick();
  EXPECT_EQ(own().heading, 250);
}

TEST_F(WarpTest, PursuerTurnsOntoTheTargetsCourseTheShortWay) {
  struct Turn {
    const char* what;
    byte heading;
    byte course;
    byte after;
  };
  // Headings wrap at 256: up across north, 250 + 8 gives 2; down across north, 10 - 8 gives 2. A
  // course within one turn of 8 is taken at once, and a course exactly half a circle away (0
  // against 128) is held.
  const Turn cases[] = {
      {"up", 100, 120, 108},
      {"down", 120, 100, 112},
      {"down across north", 10, 250, 2},
      {"up across north", 250, 10, 2},
      {"snaps once within a turn", 100, 103, 103},
      {"snaps across north", 254, 2, 2},
      {"dead astern holds", 0, 128, 0},
  };
  for (const Turn& c : cases) {
    SCOPED_TRACE(c.what);
    resetShips();
    own().turnRate = 8;
    // Only the pursuit flag is set, and ship 1 follows the target's warpCourse rather than its
    // own.
    own().pursuit = 1;
    own().heading = c.heading;
    enemy().warpCourse = c.course;
    tick();
    EXPECT_EQ(own().heading, c.after);
  }
}

TEST_F(WarpTest, FlightFlagClearsOnlyOnceOutOfWarp) {
  struct Flight {
    byte warping;
    byte engaging;
    byte fleeingAfter;
  };
  // The fleeing flag survives while either warp flag is set and clears only when both are off.
  const Flight cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}};
  for (const Flight& c : cases) {
    SCOPED_TRACE(::testing::Message() << "warping " << int(c.warping) << ", engaging " << int(c.engaging));
    resetShips();
    own().fleeing = 1;
    own().warping = c.warping;
    own().warpEngage = c.engaging;
    own().speed = 80;
    tick();
    EXPECT_EQ(own().fleeing, c.fleeingAfter);
  }
}

class BreachTest : public WarpTest {
 protected:
  // Runs the countdown of ship n; every line the bridge posts is shown at
  // once and listed with the countdown it came at.
  std::vector<std::pair<int, std::string>> countDown(int n, int ticks) {
    std::vector<std::pair<int, std::string>> posted;
    for (int t = 0; t < ticks; ++t) {
      breachStep(form, n);
      if (form.ReportLines[4].empty()) continue;
      // The countdown is read after the step, so each entry pairs a line with the value breachStep
      // left behind.
      posted.emplace_back(form.Ships[n].breachCountdown, form.ReportLines[4]);
      form.ReportLines[1] = std::exchange(form.ReportLines[4], "");
    }
    return posted;
  }

  // 310 is ten steps before the first callout, which comes at 300.
  static void breach(Tlod& ship, int countdown = 310) {
    ship.coreBreach = 1;
    ship.breachCountdown = countdown;
  }
};

TEST_F(BreachTest, BridgeCallsOutEverySecondUntilTheCoreGoes) {
  std::vector<std::pair<int, std::string>> expected;
  // One callout every 30 steps (300, 270, down to 30), with WARNING! in front at 10 and 5 seconds,
  // then the breach line at 0.
  for (int seconds = 10; seconds >= 1; --seconds) {
    const std::string warning = seconds % 5 == 0 ? "WARNING! " : "";
    expected.emplace_back(seconds * 30, warning + "WARP CORE BREACH IN " + std::to_string(seconds) + " SECONDS!!");
  }
  expected.emplace_back(0, "WARP CORE BREACH!!");

  breach(own());
  // 309 steps bring the countdown from 310 to 1 with the hull untouched; the 310th reaches 0 and
  // empties the hull.
  const auto posted = countDown(1, 309);
  EXPECT_DOUBLE_EQ(own().hull, 1000) << "the ship lives until the countdown ends";
  const auto last = countDown(1, 1);
  EXPECT_EQ(own().hull, 0.0);

  auto all = posted;
  all.insert(all.end(), last.begin(), last.end());
  EXPECT_EQ(all, expected);
}

TEST_F(BreachTest, CalloutRepeatsUnlessItIsTheNewestLine) {
  const std::string nineSeconds = "WARP CORE BREACH IN 9 SECONDS!!";
  for (int line : {1, 2}) {
    SCOPED_TRACE(::testing::Message() << "already on line " << line);
    resetShips();
    form.ReportLines[line] = nineSeconds;
    breach(own(), 271);
    breachStep(form, 1);
    EXPECT_EQ(form.ReportLines[4], line == 1 ? "" : nineSeconds);
  }
}

TEST_F(BreachTest, OtherCountdownsAreSilent) {
  struct Case {
    const char* what;
    int ship;
    byte coreBreach;
    int countdown;
    int ticks;
    double hullAfter;
    int countdownAfter;
  };
  // An enemy's breach destroys it without a single line; with coreBreach 0 the countdown does not
  // move; a countdown of 0 ends the ship in one step and goes on to -1.
  const Case cases[] = {
      {"an enemy's core goes unannounced", 2, 1, 310, 310, 0, 0},
      {"a sound core keeps its countdown", 1, 0, 310, 310, 1000, 310},
      {"a countdown never set still ends the ship", 1, 1, 0, 1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetShips();
    Tlod& ship = form.Ships[c.ship];
    ship.coreBreach = c.coreBreach;
    ship.breachCountdown = c.countdown;
    EXPECT_TRUE(countDown(c.ship, c.ticks).empty());
    EXPECT_EQ(ship.hull, c.hullAfter);
    EXPECT_EQ(ship.breachCountdown, c.countdownAfter);
  }
}

}  // namespace
}  // namespace vx
