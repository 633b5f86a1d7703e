/*
 * Drives single AI steps through the AiTest fixture to check how a captain rams ship 1, gives up a
 * chase once ship 1 escapes, and stops while held by a tractor beam. Each test sets fields on
 * captain() and player(), runs one step function through step(), then reads back shields, hull,
 * speed, heading, orders and report lines. RamTest places the captain within ramming reach with a
 * kRam order and two warheads of the first kind.
 */
#include <gtest/gtest.h>

#include "ai/ai_fixture.h"

namespace vx {
namespace {

// The rammer 50 units due east of ship 1: inside the two radii (30 + 30).
class RamTest : public AiTest {
 protected:
  RamTest() {
    captain().x = player().x + 50;
    captain().aiOrder = kRam;
    captain().torpedoStock[1] = 2;  // 540 damage
  }
};

TEST_F(RamTest, StruckFacingFollowsTheRammersBearingFromTheTargetWithNothingOnTheBoundaries) {
  struct Case {
    byte targetHeading;  // the rammer lies at q = 256 - heading
    int struck;          // 0: the blow glances off between two facings
  };
  // The facing changes at headings 32, 96, 160 and 224, where no shield is hit; for example,
  // heading 64 puts the rammer at q = 192 and strikes shield 3, which drops from 1000 to 460.
  const Case cases[] = {{0, 1},  {20, 1},  {32, 0},   {64, 3},   {96, 0},
                        {128, 4}, {160, 0}, {200, 2}, {224, 0}};
  for (const Case& c : cases) {
    // Ship 1 is rebuilt on each pass so that shield damage does not carry into the next case, and
    // the rammer's hull is refilled because every ram leaves it at 0.
    player() = soundShip(1, player().x, player().y);
    player().heading = c.targetHeading;
    captain().hull = 1000;
    step(ram);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(player().shield[i], i == c.struck ? 460 : 1000) << int(c.targetHeading) << " shield " << i;
    EXPECT_EQ(captain().hull, 0) << "the rammer is lost whether or not anything was struck";
  }
}

TEST_F(RamTest, DamageTheShieldCannotHoldGoesOnIntoArmourAndHull) {
  struct Case {
    int warheads;
    double shield, armour, hull;  // of the target, after the blow
  };
  // The struck bow shield holds 100, the armour 300, the hull 1000.
  const Case cases[] = {
      {0, 100, 300, 1000}, {1, 0, 130, 1000}, {2, 0, 0, 860}, {6, 0, 0, -220},
  };
  // Each warhead deals 270. One warhead fills the 100 shield and takes the remaining 170 off the
  // armour (300 to 130). Two deal 540, which leaves 140 for the hull (860). Six deal 1620, which
  // drives the hull below zero to -220.
  for (const Case& c : cases) {
    player().shield[1] = 100;
    player().armour = 300;
    player().hull = 1000;
    captain().hull = 1000;
    captain().torpedoStock[1] = c.warheads;
    step(ram);
    EXPECT_EQ(player().shield[1], c.shield) << c.warheads;
    EXPECT_EQ(player().armour, c.armour) << c.warheads;
    EXPECT_EQ(player().hull, c.hull) << c.warheads;
    EXPECT_EQ(captain().hull, 0) << c.warheads;
  }
}

TEST_F(RamTest, RammerOutOfReachGathersSpeedTowardsTheTarget) {
  // At 61 units ship 1 is just outside the 60 of the two radii, so nothing is struck. The rammer
  // instead gains 2 speed at zoom 1 and 1 at zoom 2, and turns 4 towards its target.
  for (byte zoom : {1, 2}) {
    form.ZoomLevel = zoom;
    captain().x = player().x + 61;
    captain().heading = 100;  // ship 1 at r = 28
    captain().speed = 5;
    step(ram);
    EXPECT_EQ(captain().speed, 5 + 2.0 / zoom);
    EXPECT_EQ(captain().heading, 104);
    EXPECT_EQ(captain().hull, 1000);
    EXPECT_EQ(player().shield[1], 1000);
  }
}

// Under kAttackRun both ram and beamLock leave heading and speed alone. Once the order is
// kBeamLock, beamLock turns the ship towards ship 1 and sets its speed to maxSpeedCopy.
TEST_F(AiTest, OnlyTheirOwnOrdersMoveRammersAndBeamLockedShips) {
  captain().heading = 100;  // ship 1 at r = 28
  captain().speed = 1;
  captain().maxSpeedCopy = 6;
  captain().aiOrder = kAttackRun;
  step(ram);
  step(beamLock);
  EXPECT_EQ(captain().heading, 100);
  EXPECT_EQ(captain().speed, 1);
  captain().aiOrder = kBeamLock;
  step(beamLock);
  EXPECT_EQ(captain().heading, 104);
  EXPECT_EQ(captain().speed, 6);
}

TEST_F(AiTest, EnemyGivesUpOnlyWhenAbleToFollowAndShipOneHasFledFarEnough) {
  struct Case {
    double distance;
    byte fleeing, side, engine;
    double hull;  // per cent
    bool givesUp;
  };
  // Each row after the first two breaks one condition: the distance must exceed 40000, ship 1 must
  // be fleeing, the captain must be on side 2, and its hull must be above 10 per cent. Its engines
  // must not be destroyed, although inoperative engines still allow it.
  const Case cases[] = {
      {40001, 1, 2, kIntact, 100, true},       {40001, 1, 2, kInoperative, 11, true},
      {40000, 1, 2, kIntact, 100, false},      {40001, 0, 2, kIntact, 100, false},
      {40001, 1, 1, kIntact, 100, false},      {40001, 1, 2, kDestroyed, 100, false},
      {40001, 1, 2, kIntact, 10, false},
  };
  // Every flag is reset on each pass because a give-up clears the order, the pursuit flags and the
  // report lines that the next case reads.
  for (const Case& c : cases) {
    player().fleeing = c.fleeing;
    player().departed = 0;
    form.PlayerEscaped = 0;
    form.ReportLines = {};
    captain().x = player().x + c.distance;
    captain().side = c.side;
    captain().engineState = c.engine;
    captain().hull = c.hull * captain().hullPct;
    captain().aiOrder = kPursuitWarp;
    captain().pursuit = captain().warping = 1;
    step(playerEscape);
    EXPECT_EQ(player().departed == 1 && form.PlayerEscaped == 1, c.givesUp) << c.distance << " " << c.hull;
    EXPECT_EQ(captain().aiOrder, c.givesUp ? kHold : kPursuitWarp) << c.distance << " " << c.hull;
    EXPECT_EQ(captain().pursuit == 0 && captain().warping == 0, c.givesUp);
    EXPECT_EQ(form.ReportLines[4], c.givesUp ? "They are not following us." : "");
    if (c.givesUp) {
      EXPECT_EQ(captain().aiOrderTimer, kUntilDone);
    }
  }
}

TEST_F(AiTest, PlayerEscapingAfterTheEnemyFleetWasDestroyedDoesNotCountAsAnEscape) {
  form.ZoomLevel = 2;
  form.SideTwoDestroyed = 1;
  player().fleeing = 1;
  // At zoom 2, 20001 is enough distance, half of the 40001 that the test above needs at zoom 1.
  captain().x = player().x + 20001;
  step(playerEscape);
  EXPECT_EQ(player().departed, 1);
  EXPECT_EQ(form.PlayerEscaped, 0);
  EXPECT_EQ(captain().aiOrder, kHold);
}

TEST_F(AiTest, ShipHeldByATractorBeamStops) {
  for (byte held : {0, 1}) {
    captain().speed = 5;
    captain().tractorHeld = held;
    step(holdTractored);
    EXPECT_EQ(captain().speed, held ? 0 : 5);
  }
}

}  // namespace
}  // namespace vx
