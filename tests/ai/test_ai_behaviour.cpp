/*
 * Table-driven tests of one activeBehaviour step for ship 2, the computer captain. They cover when
 * it tries its tractor, when it closes on a distant or cloaked target, when it breaks away, and
 * how it reinforces failing shields. They also cover which shield it turns towards the target and
 * how each order moves it. Each case rewrites the order, the timer and the fields under test, runs
 * one step, and checks the resulting order, timer, heading, speed, energy or report line. Fields a
 * case does not rewrite carry over from the case before it.
 */
#include <gtest/gtest.h>

#include <array>

#include "ai/ai_fixture.h"
#include "state/named_classes.h"

namespace vx {
namespace {

// Ship 1 faces south by default here, so the captain 600 units east of it is
// abeam of the target and the attack run keeps its order.
class ActiveBehaviourTest : public AiTest {
 protected:
  ActiveBehaviourTest() { player().heading = 64; }

  // One activeBehaviour step for ship 2, with the bearing to ship 1 worked out by the fixture's
  // step helper.
  void run() { step(activeBehaviour); }
};

TEST_F(ActiveBehaviourTest, TractorIsTriedEveryFourHundredTicksOfTheOrderAgainstAMovingTarget) {
  struct Case {
    std::int32_t timer, order;
    double targetSpeed;
    byte tractorActive;
    std::int32_t expectedOrder;
    byte expectedTractor;
  };
  // The tractor is tried only at timers 400 and 800, against a moving target, and under neither
  // warp order; trying it also turns the order into an attack run. A timer of 399, a stopped
  // target or a warp order tries nothing. At timer 0 an active tractor keeps its order and an idle
  // one clears it, while at 150 even an active one is cleared.
  const Case cases[] = {
      {400, kShieldTurn, 1, 0, kAttackRun, 1},  {800, kBreakAway, 1, 0, kAttackRun, 1},
      {400, kShieldTurn, 0, 0, kShieldTurn, 0}, {399, kShieldTurn, 1, 0, kShieldTurn, 0},
      {400, kRetreatWarp, 1, 0, kRetreatWarp, 0}, {400, kClosingWarp, 1, 0, kClosingWarp, 0},
      {0, kShieldTurn, 1, 1, kShieldTurn, 1},   {0, kShieldTurn, 1, 0, kShieldTurn, 0},
      {150, kShieldTurn, 1, 1, kShieldTurn, 0},
  };
  for (const Case& c : cases) {
    captain().aiOrder = c.order;
    captain().aiOrderTimer = c.timer;
    // Set to 1 before every case, so each row shows whether the step keeps the order or clears it.
    captain().tractorOrder = 1;
    captain().tractorActive = c.tractorActive;
    player().speed = c.targetSpeed;
    run();
    EXPECT_EQ(captain().aiOrder, c.expectedOrder) << c.timer << " " << c.order;
    EXPECT_EQ(captain().tractorOrder, c.expectedTractor) << c.timer << " " << c.order;
  }
}

TEST_F(ActiveBehaviourTest, DistantOrCloakedTargetsAreClosedOn) {
  struct Case {
    double distance;
    byte cloaked, opacity, sensorVisible;
    bool falchion;
    std::int32_t order, expectedOrder, expectedTimer;
  };
  // A visible target beyond 1000 units brings an attack run with a fresh 150-tick timer, unless
  // the ship is holding or warping. A cloaked target at opacity 50 brings an approach unless
  // sensors see it, and a seen Falchion still brings an approach. Opacity 120 leaves the order
  // alone, and the cloak rules keep the timer at 123.
  const Case cases[] = {
      {1500, 0, 255, 1, false, kShieldTurn, kAttackRun, 150},
      {1000, 0, 255, 1, false, kShieldTurn, kShieldTurn, 123},
      {1500, 0, 255, 1, false, kHold, kHold, 123},
      {1500, 0, 255, 1, false, kClosingWarp, kClosingWarp, 123},
      {600, 1, 50, 0, false, kShieldTurn, kApproach, 123},
      {1500, 1, 50, 0, false, kShieldTurn, kApproach, 123},
      {600, 1, 120, 0, false, kShieldTurn, kShieldTurn, 123},
      {600, 1, 50, 1, false, kShieldTurn, kAttackRun, 123},
      {600, 1, 50, 1, true, kShieldTurn, kApproach, 123},
      {600, 1, 50, 1, false, kRetreatWarp, kRetreatWarp, 123},
  };
  for (const Case& c : cases) {
    // Distance is laid out due east along x, so it is also the straight-line range.
    captain().x = player().x + c.distance;
    captain().aiOrder = c.order;
    captain().aiOrderTimer = 123;
    player().cloaked = c.cloaked;
    player().opacity = c.opacity;
    player().sensorVisible = c.sensorVisible;
    // Non-Falchion rows clear the name because it would otherwise carry over from the row before.
    player().className = c.falchion ? special::kFalchion : "";
    run();
    EXPECT_EQ(captain().aiOrder, c.expectedOrder) << c.distance << " " << c.order;
    EXPECT_EQ(captain().aiOrderTimer, c.expectedTimer) << c.distance << " " << c.order;
  }
}

TEST_F(ActiveBehaviourTest, ShipBreaksAwayOnlyWhenAboutToRunIntoTheTargetHeadOn) {
  struct Case {
    double distance;
    byte heading;  // 128 faces ship 1
    std::int32_t order;
    bool breaksAway;
  };
  // The rows put the range limit between 119 and 121 units and the heading window between 96 and
  // 160, with 100 and 150 inside. Ram, beam lock and hold are never interrupted.
  const Case cases[] = {
      {100, 128, kAttackRun, true},   {119, 128, kApproach, true},   {121, 128, kAttackRun, false},
      {100, 100, kAttackRun, true},   {100, 96, kAttackRun, false},  {100, 160, kShieldTurn, false},
      {100, 150, kShieldTurn, true},  {100, 128, kRam, false},       {100, 128, kBeamLock, false},
      {100, 128, kHold, false},
  };
  for (const Case& c : cases) {
    captain().x = player().x + c.distance;
    captain().heading = c.heading;
    captain().aiOrder = c.order;
    captain().aiOrderTimer = 123;
    run();
    // A row counts as breaking away only if both the new order and its 30-tick timer are set.
    EXPECT_EQ(captain().aiOrder == kBreakAway && captain().aiOrderTimer == 30, c.breaksAway)
        << c.distance << " " << int(c.heading) << " " << c.order;
  }
}

TEST_F(ActiveBehaviourTest, FailingShieldsAreReinforcedEveryHundredTicksWhileEnergyLasts) {
  struct Case {
    std::int32_t timer;
    double shield2;  // per cent
    std::int32_t energy;
    byte emitter;
    bool reinforced;
  };
  // Reinforcing needs a timer that is a multiple of 100 (0 included), shield 2 below 5 %, energy
  // above 100 and an emitter that is not inoperative; a damaged emitter still works. It adds 50 %
  // of the shield (500 points) for 50 energy, so 101 energy leaves 51.
  const Case cases[] = {
      {100, 4, 1000, kIntact, true},     {300, 4.5, 1000, kDamaged, true}, {0, 0, 101, kIntact, true},
      {150, 4, 1000, kIntact, false},    {100, 5, 1000, kIntact, false},   {100, 4, 100, kIntact, false},
      {100, 4, 1000, kInoperative, false},
  };
  for (const Case& c : cases) {
    captain().aiOrder = kHold;
    captain().aiOrderTimer = c.timer;
    // shieldPct is 10, so 4 % is 40 points; the check below adds 500 only when the shield is
    // reinforced.
    captain().shield[2] = c.shield2 * captain().shieldPct[2];
    captain().energy = c.energy;
    captain().shieldEmitterState[2] = c.emitter;
    form.ReportLines = {};
    run();
    EXPECT_EQ(captain().shield[2], (c.shield2 + (c.reinforced ? 50 : 0)) * 10) << c.timer << " " << c.shield2;
    EXPECT_EQ(captain().energy, c.energy - (c.reinforced ? 50 : 0)) << c.timer << " " << c.shield2;
    // The message appears because the fixture has ship 1 targeting the captain.
    EXPECT_EQ(form.ReportLines[4], c.reinforced ? "They are reinforcing their shields" : "");
  }
}

TEST_F(ActiveBehaviourTest, EachFailingShieldCostsEnergyAndOnlyShipOnesTargetIsReported) {
  captain().aiOrder = kHold;
  captain().aiOrderTimer = 200;
  captain().shieldPct[1] = captain().shield[1] = 0;  // no bow shield: nothing to reinforce there
  captain().shield[2] = captain().shield[3] = 0;
  // 150 energy pays for one shield: shield 2 takes its 500 points and leaves 100, which the row
  // above shows is too little for another.
  captain().energy = 150;
  // Ship 1 no longer targets the captain, so no report is made even though a shield was
  // reinforced.
  player().target = 0;
  run();
  EXPECT_EQ(captain().shield[1], 0);
  EXPECT_EQ(captain().shield[2], 500);
  EXPECT_EQ(captain().shield[3], 0) << "the reserve was reached";
  EXPECT_EQ(captain().energy, 100);
  EXPECT_EQ(form.ReportLines[4], "");
}

TEST_F(ActiveBehaviourTest, ShieldTurnPutsTheStrongestShieldTowardsTheTargetBowFirstOnTies) {
  struct Case {
    std::array<double, 4> shields;
    int r;         // relative bearing of ship 1
    int turn;      // heading change; turn rate 4
  };
  // Shields in each row run bow, starboard, port, stern, as the row comments show. Each tick turns
  // by the turn rate of 4 either way, or by 0 once the chosen shield faces ship 1.
  const Case cases[] = {
      {{9, 9, 9, 9}, 100, 4},    {{9, 1, 1, 9}, 100, 4},     // bow wins the tie with the stern
      {{1, 1, 1, 9}, 100, -4},   {{1, 1, 1, 9}, 140, 4},     // stern: turn away
      {{1, 1, 9, 9}, 30, -4},    {{1, 9, 9, 1}, 100, -4},    // stern before port, port before starboard
      {{1, 1, 9, 1}, 100, -4},   {{1, 1, 9, 1}, 30, 4},      {{1, 1, 9, 1}, 230, 4},
      {{1, 1, 9, 1}, 192, 0},    {{1, 1, 9, 1}, 64, 0},      // port steady at 188..196, and 60..68
      {{1, 9, 1, 1}, 100, 4},    {{1, 9, 1, 1}, 220, -4},    {{1, 9, 1, 1}, 64, 0},
  };
  for (const Case& c : cases) {
    for (int i = 1; i <= 4; ++i) captain().shield[i] = c.shields[i - 1];
    // Ship 1 lies at bearing 128, so a heading of 128 - r leaves it at relative bearing r.
    captain().heading = byte(128 - c.r);  // ship 1 lies due west
    captain().hitAngle = 0;
    captain().aiOrder = kShieldTurn;
    captain().aiOrderTimer = 123;
    captain().speed = 0;
    run();
    // Both sides are cast to byte, so a turn of -4 compares as 252 on each side.
    EXPECT_EQ(byte(captain().heading - (128 - c.r)), byte(c.turn)) << c.r;
    EXPECT_EQ(captain().hitAngle, c.turn) << c.r;
    // Every shield turn also sets the speed to the ship's top speed.
    EXPECT_EQ(captain().speed, captain().maxSpeed);
  }
}

TEST_F(ActiveBehaviourTest, AttackRunInFrontOfAMovingTargetTurnsToShieldsNextTick) {
  struct Case {
    byte targetHeading;  // 0 points ship 1 at the captain
    double targetSpeed;
    bool shieldTurn;
  };
  // Ship 1 counts as heading at the captain at 0, 20 or 240, but not at 40 or 64; at speed 0 it
  // never triggers the switch.
  const Case cases[] = {{0, 2, true}, {20, 2, true}, {240, 2, true}, {0, 0, false}, {64, 2, false}, {40, 2, false}};
  for (const Case& c : cases) {
    player().heading = c.targetHeading;
    player().speed = c.targetSpeed;
    captain().heading = 100;  // ship 1 at r = 28: the run turns to starboard
    captain().aiOrder = kAttackRun;
    captain().aiOrderTimer = 123;
    run();
    EXPECT_EQ(captain().heading, 104) << "one manoeuvre a tick: the attack run's turn";
    EXPECT_EQ(captain().aiOrder, c.shieldTurn ? kShieldTurn : kAttackRun) << int(c.targetHeading);
    // The switch to a shield turn sets a 100-tick timer and leaves the current turn to the attack
    // run.
    EXPECT_EQ(captain().aiOrderTimer, c.shieldTurn ? 100 : 123) << int(c.targetHeading);
  }
}

TEST_F(ActiveBehaviourTest, ApproachTurnsOnlyTowardsADistantTarget) {
  player().cloaked = 1;
  player().opacity = 50;  // keeps the captain on its approach at any range
  for (double distance : {600.0, 1500.0}) {
    captain().x = player().x + distance;
    captain().heading = 100;
    captain().aiOrder = kApproach;
    run();
    // Only beyond 1000 units does the approach turn, by the turn rate of 4; nearer than that the
    // heading stays at 100.
    EXPECT_EQ(captain().heading, distance > 1000 ? 104 : 100) << distance;
    EXPECT_EQ(captain().speed, captain().maxSpeed);
  }
}

TEST_F(ActiveBehaviourTest, HoldStopsAndACrippledOrHelmlessShipIsLeftAlone) {
  captain().aiOrder = kHold;
  captain().speed = 5;
  run();
  EXPECT_EQ(captain().speed, 0);

  captain().aiOrder = kAttackRun;
  captain().heading = 100;
  captain().speed = 5;
  // With destroyed engines the attack run neither turns the ship nor changes its speed.
  captain().engineState = kDestroyed;
  run();
  EXPECT_EQ(captain().heading, 100);
  EXPECT_EQ(captain().speed, 5);

  captain().engineState = kIntact;
  // With the engines repaired but the hull at 10 %, the hold no longer stops the ship and the
  // tractor order is left set.
  captain().hull = 100;  // 10 %
  captain().aiOrder = kHold;
  captain().tractorOrder = 1;
  run();
  EXPECT_EQ(captain().speed, 5);
  EXPECT_EQ(captain().tractorOrder, 1);
}

}  // namespace
}  // namespace vx
