/*
 * Runs the retreat, pursuit and closing warp orders tick by tick through AiTest. The tests check
 * their countdowns, engine sound and speed surge, the fallback for a crippled ship, and when each
 * order hands over to kShieldTurn, kClosingWarp or kHold. kWarpOrders ties each order to its step
 * function and to the Tlod timer it counts down, so the shared tests can loop over all three.
 * WarpOrderTest::give puts the captain in a common starting position before each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/ai_fixture.h"
#include "state/rounding.h"

namespace vx {
namespace {

using Step = void (*)(AiTick&);

// One warp order: the step that runs it and the countdown it winds up on.
struct WarpOrder {
  std::int32_t order;
  Step run;
  // This is a pointer to member, so one test can read warpEngageTimer for a retreat and
  // pursuitTimer for the other two through captain().*countdown.
  std::int32_t Tlod::*countdown;
  double jumpSpeed;  // at zoom 1
};
const WarpOrder kWarpOrders[] = {
    {kRetreatWarp, retreatWarp, &Tlod::warpEngageTimer, 80},
    {kPursuitWarp, pursuitWarp, &Tlod::pursuitTimer, 100},
    {kClosingWarp, closingWarp, &Tlod::pursuitTimer, 80},
};

// The captain 10000 units east of ship 1, facing it, under way at its full
// speed; ship 1 is at warp, so a pursuit keeps going.
class WarpOrderTest : public AiTest {
 protected:
  // Resets every field the warp steps read, so cases in a loop do not leak into one another.
  // Heading 128 points at ship 1 due west, and the map point is ship 1's rounded position.
  void give(const WarpOrder& w, std::int32_t countdown) {
    captain().x = player().x + 10000;
    captain().heading = 128;
    captain().warping = 0;
    captain().speed = captain().maxSpeed;
    captain().aiOrder = w.order;
    captain().aiOrderTimer = kUntilDone;
    captain().*w.countdown = countdown;
    captain().warpCourse = captain().heading;
    captain().pursuit = 1;
    captain().mapPointX = roundToInt(player().x);
    captain().mapPointY = roundToInt(player().y);
    player().warping = 1;
  }
};

TEST_F(WarpOrderTest, EnginesAreHeardSixtyTicksAheadAndSurgeOverTheLastNineteenBeforeTheJump) {
  for (const WarpOrder& w : kWarpOrders) {
    give(w, 100);
    const int heardBefore = timesPlayed("WarpIn");
    // The countdown drops by one per step. WarpIn plays once, when the countdown reaches 60, and
    // the jump comes on reaching 1. Before that, speed climbs by 1 per tick from 8 over countdowns
    // 19 to 2, giving 9 to 26.
    for (int countdown = 99; countdown >= 1; --countdown) {
      step(w.run);
      ASSERT_EQ(captain().*w.countdown, countdown) << w.order;
      EXPECT_EQ(timesPlayed("WarpIn") - heardBefore, countdown <= 60 ? 1 : 0) << w.order << " at " << countdown;
      EXPECT_EQ(captain().warping, countdown == 1) << w.order << " at " << countdown;
      const double surge = countdown < 20 ? 20 - countdown : 0;
      EXPECT_EQ(captain().speed, countdown == 1 ? w.jumpSpeed : 8 + surge) << w.order << " at " << countdown;
    }
    // Once the countdown reaches 0, the ship stays at jump speed and keeps its order.
    step(w.run);
    EXPECT_EQ(captain().*w.countdown, 0) << w.order;
    EXPECT_EQ(captain().speed, w.jumpSpeed) << w.order;
    EXPECT_EQ(captain().aiOrder, w.order);
  }
}

TEST_F(WarpOrderTest, CrippledShipAtWarpTumblesAndCoastsToAStopThenTurnsItsShields) {
  for (const WarpOrder& w : kWarpOrders) {
    // The map point is set far off and pursuit is cleared, leaving the low hull as the condition
    // under test.
    give(w, 0);
    captain().x = player().x + 600;
    captain().mapPointX = 100000;  // nowhere near
    captain().pursuit = 0;
    captain().warping = captain().warpEngage = 1;
    captain().speed = 1.5;
    captain().hull = 50;  // 5 %
    captain().hitAngle = 0;
    step(w.run);
    // The first step swings the heading by 2, records that in hitAngle, and takes 1 off the speed
    // (1.5 to 0.5). The second step brings speed to 0, drops out of warp and switches to
    // kShieldTurn for 300 ticks.
    EXPECT_EQ(captain().heading, 130) << w.order;
    EXPECT_EQ(captain().hitAngle, 2) << w.order;
    EXPECT_EQ(captain().speed, 0.5) << w.order;
    EXPECT_EQ(captain().aiOrder, w.order);
    step(w.run);
    EXPECT_EQ(captain().speed, 0) << w.order;
    EXPECT_FALSE(captain().warping || captain().warpEngage) << w.order;
    EXPECT_EQ(captain().aiOrder, kShieldTurn) << w.order;
    EXPECT_EQ(captain().aiOrderTimer, 300) << w.order;
  }
}

TEST_F(WarpOrderTest, RetreatTurnsAwayPostsItsCourseAndIsLostBeyondFiftyThousandUnits) {
  for (byte zoom : {1, 2}) {
    form.ZoomLevel = zoom;
    form.EnemyEscaped = 0;
    give(kWarpOrders[0], 5);
    captain().x = player().x + 600;
    captain().heading = 120;  // ship 1 at r = 8
    captain().warpEngage = 1;
    captain().departed = 0;
    // Starting from countdown 5, the first step turns away by 4 (120 to 116) and the next three
    // hold that course. The fourth step brings the countdown to 1 and jumps at 80 divided by the
    // zoom, posting course 116.
    for (int tick = 1; tick <= 4; ++tick) {
      step(retreatWarp);
      EXPECT_EQ(captain().heading, 116) << "turns away once, then holds its course from 3 ticks before the jump";
    }
    EXPECT_TRUE(captain().warping);
    EXPECT_EQ(captain().warpCourse, 116);
    EXPECT_EQ(captain().speed, 80.0 / zoom);
    EXPECT_EQ(form.ReportLines[4], "They have entered warp, course 116");

    // The retreat ends only once the distance is strictly greater than 50000 divided by the zoom.
    captain().x = player().x + 50000.0 / zoom;
    step(retreatWarp);
    EXPECT_EQ(captain().aiOrder, kRetreatWarp) << "not yet beyond";
    captain().x += 1;
    step(retreatWarp);
    EXPECT_EQ(captain().aiOrder, kHold);
    EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
    EXPECT_TRUE(captain().departed && form.EnemyEscaped);
    EXPECT_FALSE(captain().warping || captain().warpEngage);
    EXPECT_EQ(form.ReportLines[4], "We have lost them.");
  }
}

TEST_F(WarpOrderTest, PursuerAnnouncesItselfToShipOneAndMatchesItsQuarryOnceClose) {
  form.ShipCount = 3;
  // Ship 3 is a second side-1 ship sitting on ship 1 and at warp, so either ship can serve as the
  // quarry.
  form.Ships[3] = soundShip(1, player().x, player().y);
  form.Ships[3].warping = 1;
  for (int quarry : {1, 3}) {
    captain().target = byte(quarry);
    // A countdown of 2 makes the first step the jump, at speed 100.
    give(kWarpOrders[1], 2);
    form.ReportLines = {};
    step(pursuitWarp);
    EXPECT_EQ(captain().speed, 100);
    EXPECT_EQ(form.ReportLines[4], quarry == 1 ? "They are following us" : "") << quarry;
  }
  // This part relies on the last loop pass having left ship 3 as the quarry. At 900 units the
  // pursuer is close, so it takes the quarry's speed of 60 scaled by the quarry's damaged engines,
  // which gives 30.
  captain().engineState = kInoperative;  // its own engines do not set the pace
  form.Ships[3].engineState = kDamaged;
  form.Ships[3].speed = 60;
  captain().x = player().x + 900;
  step(pursuitWarp);
  EXPECT_EQ(captain().speed, 30) << "its quarry's speed over the quarry's engine state";
}

TEST_F(WarpOrderTest, PursuitEndsWhenTheQuarryDropsOutOrFallsAbeamAndClosesAgainOnOneLeftBehind) {
  struct Case {
    bool atWarp;
    double speed;
    bool quarryAtWarp;
    byte heading;  // ship 1 lies due west: r = 128 - heading
    double distance;
    std::int32_t order;
  };
  // A ship at warp behind a warping quarry keeps pursuing at r 0 or 32. It gives up at r 64, or
  // when the quarry has left warp ahead of it. With the quarry out of warp behind it (r 128), it
  // closes again at 10000 but gives up at 5000 or 45000. Both rows for a ship not at warp give up.
  const Case cases[] = {
      {true, 100, true, 128, 10000, kPursuitWarp},   {true, 100, true, 96, 10000, kPursuitWarp},
      {true, 100, false, 128, 10000, kShieldTurn},   {true, 100, true, 64, 10000, kShieldTurn},
      {true, 100, false, 0, 10000, kClosingWarp},    {true, 100, false, 0, 5000, kShieldTurn},
      {true, 100, false, 0, 45000, kShieldTurn},     {false, 0, true, 128, 10000, kShieldTurn},
      {false, 8, false, 0, 10000, kShieldTurn},      // only a ship at warp can have overshot
  };
  for (const Case& c : cases) {
    give(kWarpOrders[1], 0);
    captain().x = player().x + c.distance;
    captain().warping = c.atWarp;
    captain().speed = c.speed;
    captain().heading = captain().warpCourse = c.heading;
    player().warping = c.quarryAtWarp;
    step(pursuitWarp);
    const std::string where = std::to_string(c.heading) + " " + std::to_string(c.distance);
    ASSERT_EQ(captain().aiOrder, c.order) << where;
    // Giving up means a 150 tick shield turn at maxSpeed, with warp and pursuit cleared.
    if (c.order == kShieldTurn) {
      EXPECT_EQ(captain().aiOrderTimer, 150) << where;
      EXPECT_EQ(captain().speed, captain().maxSpeed) << where;
      EXPECT_FALSE(captain().warping || captain().pursuit) << where;
    }
  }
  // The closing warp takes up the course back to where ship 1 is now.
  give(kWarpOrders[1], 0);
  captain().warping = 1;
  captain().heading = captain().warpCourse = 0;
  player().warping = 0;
  // Ship 1 is moved after give, so the map point checked below has to be set by the pursuit step
  // itself.
  player().y += 0.4;
  step(pursuitWarp);
  EXPECT_EQ(captain().aiOrder, kClosingWarp);
  EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
  // The closing warp points back along 128 and starts with pursuitTimer at 70, not yet at warp.
  EXPECT_EQ(captain().warpCourse, 128);
  EXPECT_EQ(captain().pursuitTimer, 70);
  EXPECT_TRUE(captain().pursuit && !captain().warping);
  EXPECT_EQ(captain().mapPointX, roundToInt(player().x));
  EXPECT_EQ(captain().mapPointY, roundToInt(player().y));
}

TEST_F(WarpOrderTest, ClosingWarpEndsAtTheTargetOrNearWhereItWasSeen) {
  struct Case {
    double distance, toMapPoint;
    bool targetAtWarp, pursuit, atWarp;
    double speed;
    std::int32_t order, timer;
  };
  // For a captain at warp with the target out of warp, coming within 400 of the target or within
  // 2400 of the map point ends the order with a 100 tick shield turn, while 2600 does not. With
  // the target warping, only the 400 case ends it. At 31000 with the map point 20000 off, a
  // pursuing ship gives up for 150 ticks. A ship not yet at warp goes on at speed 8 but gives up
  // at speed 0.
  const Case cases[] = {
      {400, 400, false, true, true, 80, kShieldTurn, 100},
      {10000, 2400, false, true, true, 80, kShieldTurn, 100},
      {10000, 2600, false, true, true, 80, kClosingWarp, kUntilDone},
      {10000, 2400, true, true, true, 80, kClosingWarp, kUntilDone},
      {10000, 400, true, true, true, 80, kShieldTurn, 100},
      {31000, 20000, true, true, true, 80, kShieldTurn, 150},
      {31000, 20000, true, false, true, 80, kClosingWarp, kUntilDone},
      {400, 400, false, true, false, 8, kClosingWarp, kUntilDone},  // not yet at warp
      {10000, 9000, false, true, false, 0, kShieldTurn, 150},
  };
  for (const Case& c : cases) {
    give(kWarpOrders[2], 0);
    captain().x = player().x + c.distance;
    // The map point lies toMapPoint units west of the captain, on the same line as ship 1.
    captain().mapPointX = roundToInt(captain().x - c.toMapPoint);
    player().warping = c.targetAtWarp;
    captain().pursuit = c.pursuit;
    captain().warping = c.atWarp;
    captain().speed = c.speed;
    step(closingWarp);
    EXPECT_EQ(captain().aiOrder, c.order) << c.distance << " " << c.toMapPoint;
    EXPECT_EQ(captain().aiOrderTimer, c.timer) << c.distance << " " << c.toMapPoint;
    if (c.timer == 100) {
      EXPECT_EQ(captain().speed, captain().maxSpeed);
    }
  }
}

// The pursuit turns by the ship's turnRate of 2, and the closing warp turns by 4 whatever the
// rate. Both go up from 10 towards 250 and record the turn in hitAngle.
TEST_F(WarpOrderTest, PursuitTurnsOntoItsCourseAtItsTurnRateAndClosingWarpAtFourSteps) {
  for (const WarpOrder& w : {kWarpOrders[1], kWarpOrders[2]}) {
    give(w, 50);
    captain().turnRate = 2;
    captain().heading = 10;
    captain().warpCourse = 250;  // plainly larger: up, the long way round
    captain().hitAngle = 0;
    step(w.run);
    const int turn = w.order == kPursuitWarp ? 2 : 4;
    EXPECT_EQ(captain().heading, 10 + turn) << w.order;
    EXPECT_EQ(captain().hitAngle, turn) << w.order;
  }
}

}  // namespace
}  // namespace vx
