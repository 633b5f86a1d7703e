/*
 * Runs ship 1's pulse cannons through pulseTick, which does the arc test and then one pulseStep.
 * The tests check firing, aiming, hits, movement at warp, recharge and the range report. Bolts are
 * placed with boltAt or readied with armCannons, and the tests then read the slots and the ships'
 * shields.
 */
#include <cmath>
#include <numbers>
#include <string_view>

#include "test_torpedoes_pulse_fixture.h"

namespace vx {
namespace {

// A bolt hit does three times the group's bolt damage: 3 × 5 = 15 off a shield.
constexpr int kBoltHit = 3 * ProjectileTest::kBoltDamage;

using Pulse = ProjectileTest;

TEST_F(Pulse, AllCannonsFireAtATargetAtRest) {
  target().y = 400;
  PulseGroup& group = armCannons(3);
  shooter().firePulse = 1;
  pulseTick();
  // Headings run 0..255 per turn. The target lies 200 east and 100 south, so atan2 gives 0.4636
  // rad; × 128 / pi that is about 18.9, which rounds to 19.
  const int bearing = int(std::lround(std::atan2(100.0, 200.0) * 128 / std::numbers::pi));
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(group.slots[j][1].inFlight, 1) << j;
    EXPECT_EQ(group.slots[j][1].slotHeading, bearing) << j;
  }
  EXPECT_EQ(shooter().pulseShotsByPlayer, 3);
  EXPECT_EQ(form.PulseKeyDelay, 10);
}

TEST_F(Pulse, AMovingTargetIsLedSoTheBoltMeetsIt) {
  // Aimed where the target is now, the bolt would pass some 150 units behind it.
  target().x = 900;
  target().radius = 0;
  target().speed = 3;
  target().desiredHeading = 64;  // south
  PulseSlot& bolt = armCannons().slots[1][1];
  shooter().firePulse = 1;
  int ticks = 0;
  for (; ticks < 100 && target().hitKind == 0; ++ticks) {
    pulseTick();
    // Fire is ordered only on the first tick. The target is moved south by hand each tick.
    shooter().firePulse = 0;
    target().y += target().speed;
  }
  EXPECT_EQ(target().hitKind, 2) << "the bolt met the target";
  EXPECT_EQ(bolt.inFlight, 0);
  // The target starts 400 units away and the bolt covers 8 a tick, so the meeting takes well over
  // 40 ticks.
  EXPECT_GT(ticks, 40);
}

TEST_F(Pulse, ABoltStrikesTheShipsPresentTargetOnly) {
  PulseSlot& bolt = boltAt(target().x - 10, target().y);
  // The bolt sits 10 units from ship 2, but ship 1 now aims at ship 3, so the bolt flies on.
  shooter().target = 3;
  pulseTick();
  EXPECT_EQ(bolt.inFlight, 1);
  EXPECT_EQ(target().hitKind, 0) << "the old target is no longer struck";

  bolt.slotX = bystander().x;
  bolt.slotY = bystander().y - 10;
  pulseTick();
  EXPECT_EQ(bolt.inFlight, 0);
  EXPECT_EQ(bystander().shield[3], kShield - kBoltHit) << "struck from its port side";
  EXPECT_EQ(shooter().pulseHitsByPlayer, 1);
}

TEST_F(Pulse, BoltsAtWarpKeepUpOnlyUnderOrders) {
  struct Case {
    const char* what;
    byte warping, pursuit, warpEngage, inStasis;
    double moved;  // bolt speed 8
  };
  for (const Case c : {Case{"at impulse", 0, 0, 0, 0, 8}, Case{"in pursuit", 1, 1, 0, 0, 24},
                       Case{"engaging", 1, 0, 1, 0, 8}, Case{"both", 1, 1, 1, 0, 32}, Case{"neither", 1, 0, 0, 0, 0},
                       Case{"a Tessel in stasis", 0, 0, 0, 1, 0}}) {
    shooter().className = "Tessel class BB-TS";
    shooter().warping = c.warping;
    shooter().pursuit = c.pursuit;
    shooter().warpEngage = c.warpEngage;
    form.SideInStasis[1] = c.inStasis;
    PulseSlot& bolt = boltAt(500, 100);
    pulseTick();
    // The bolt's own speed is 8 a tick. The rows show what the warp orders add, and that stasis,
    // or warping with neither order, leaves the bolt still.
    EXPECT_EQ(bolt.slotX - 500, c.moved) << c.what;
  }
}

TEST_F(Pulse, ASlotRechargesInHalfTheRechargeDivisorUnlessItsCannonIsDisabled) {
  struct Case {
    double reloadTime;
    byte cannonState;
    bool charged;  // after 50 ticks with a divisor of 100
  };
  for (const Case c : {Case{25, kIntact, true}, Case{1000, kDamaged, true}, Case{25, kInoperative, false},
                       Case{25, kDestroyed + 3, false}}) {
    PulseSlot& slot = armCannons().slots[1][1];
    shooter().pulseGroups[1].cannonState[1] = c.cannonState;
    slot.ready = 0;
    slot.reloadProgress = 0;
    slot.reloadTime = c.reloadTime;
    // With a divisor of 100, a slot charges on tick 50 whatever its reloadTime: 25 and 1000 end
    // alike, and only the cannon state decides.
    for (int t = 1; t < 50; ++t) pulseTick();
    EXPECT_EQ(slot.ready, 0) << c.reloadTime;
    pulseTick();
    EXPECT_EQ(slot.ready, c.charged) << c.reloadTime << " state " << int(c.cannonState);
  }
}

TEST_F(Pulse, ShipOneHearsATargetIsOutOfPulseRange) {
  for (const double distance : {2000.0, 2001.0}) {
    // Range 2000 is inclusive. At 2001 nothing fires, and the warning goes into ReportLines[4].
    const bool inRange = distance <= 2000;
    form.ReportLines = {};
    target().x = shooter().x + distance;
    PulseSlot& slot = armCannons().slots[1][1];
    shooter().firePulse = 1;
    pulseTick();
    EXPECT_EQ(slot.inFlight, inRange) << distance;
    EXPECT_EQ(form.ReportLines[4], inRange ? "" : "We are not in range to fire pulse weapons") << distance;
  }
}

}  // namespace
}  // namespace vx
