// Steps 1 to 5 of a captain's turn: damage upkeep, fire pacing, the end of a
// spent warp, rushing a target about to warp, and switching warhead kinds.
#include <vector>

#include "ai/ai_fixture.h"

namespace vx {
namespace {

// setHullPercent scales by the ship's hullPct, so 10.4 gives a hull of 10.4 per cent. setFire
// writes one value to all three fire flags, which paceFire is expected to keep equal.
class AiUpkeepTest : public AiTest {
 protected:
  void setHullPercent(double percent) { captain().hull = percent * captain().hullPct; }
  void setFire(byte fire) { captain().fireSalvo = captain().firePulse = captain().fireBeams = fire; }
};

TEST_F(AiUpkeepTest, ClearsNegativeArmourAndReleasesTheTractorHoldAboveTenPercent) {
  struct Case {
    double hullPercent;
    bool released;
  };
  // The tractor hold is released only when the hull is strictly above 10 per cent, while the
  // negative armour is cleared at every hull level.
  for (const Case c : {Case{50, true}, Case{10.4, true}, Case{10, false}, Case{3, false}}) {
    setHullPercent(c.hullPercent);
    captain().armour = -25;
    captain().tractorHeld = 1;
    step(tidyDamage);
    EXPECT_EQ(captain().armour, 0);
    EXPECT_EQ(captain().tractorHeld, c.released ? 0 : 1) << c.hullPercent;
  }
}

TEST_F(AiUpkeepTest, FiresSalvoPulsesAndBeamsTogetherOnceEveryThirtyTicks) {
  std::vector<int> firing;
  // Starting from the fixture's state, 100 ticks of paceFire set all three flags together on ticks
  // 15, 45 and 75, which is one volley every 30 ticks with fireCycle kept below 30.
  for (int tick = 1; tick <= 100; ++tick) {
    step(paceFire);
    const Tlod& ship = captain();
    ASSERT_EQ(ship.firePulse, ship.fireSalvo) << tick;
    ASSERT_EQ(ship.fireBeams, ship.fireSalvo) << tick;
    ASSERT_LT(ship.fireCycle, 30);
    if (ship.fireSalvo) firing.push_back(tick);
  }
  EXPECT_EQ(firing, (std::vector<int>{15, 45, 75}));
  EXPECT_EQ(captain().fireSingle, 0) << "captains never fire single torpedoes";
}

TEST_F(AiUpkeepTest, FireOrdersByRoundedHull) {
  enum Expect { kFire, kHold, kKeep };  // kKeep: last tick's orders stand
  struct Case {
    double hullPercent;
    Expect onFireTick, otherwise;
  };
  // The hull is rounded before it is compared with 10. At 10.6 it rounds to 11, so the ship fires
  // on the firing tick and holds otherwise. At 10.4 and 9.5 it rounds to 10, so last tick's orders
  // stand. At 9.4 it rounds to 9, so the ship holds fire on every tick.
  const Case cases[] = {
      {80, kFire, kHold},   {10.6, kFire, kHold}, {10.4, kKeep, kKeep},
      {9.5, kKeep, kKeep},  // rounds half to even: 10
      {9.4, kHold, kHold},  {0, kHold, kHold},
  };
  for (const Case& c : cases) {
    for (const byte before : {0, 1}) {
      for (const bool fireTick : {true, false}) {
        setHullPercent(c.hullPercent);
        setFire(before);
        // A fireCycle of 14 before the step makes this the firing tick, matching tick 15 in the
        // test above; 3 gives an ordinary tick.
        captain().fireCycle = fireTick ? 14 : 3;
        step(paceFire);
        const Expect expect = fireTick ? c.onFireTick : c.otherwise;
        // kKeep expects the value that setFire wrote; otherwise kFire expects 1 and kHold expects
        // 0.
        const byte wanted = expect == kKeep ? before : expect == kFire;
        EXPECT_EQ(captain().fireSalvo, wanted) << c.hullPercent << " before " << int(before) << " " << fireTick;
        EXPECT_EQ(captain().firePulse, wanted);
        EXPECT_EQ(captain().fireBeams, wanted);
      }
    }
  }
}

TEST_F(AiUpkeepTest, AWarpThatHasRunDownEnds) {
  struct Case {
    byte zoom;
    double speed;
    bool ends;
  };
  // At zoom 1 a warp ends once speed falls below 20: 19.9 ends it and 20 does not. At zoom 2, 9.9
  // ends it and 12 does not. An ended warp clears all three warp flags and restores maxSpeed.
  for (const Case c : {Case{1, 19.9, true}, Case{1, 20, false}, Case{2, 9.9, true}, Case{2, 12, false}}) {
    form.ZoomLevel = c.zoom;
    Tlod& ship = captain();
    ship.warping = ship.pursuit = ship.warpEngage = 1;
    ship.speed = c.speed;
    step(endSlowWarp);
    EXPECT_EQ(ship.warping, c.ends ? 0 : 1) << int(c.zoom) << " " << c.speed;
    EXPECT_EQ(ship.pursuit, ship.warping);
    EXPECT_EQ(ship.warpEngage, ship.warping);
    EXPECT_EQ(ship.speed, c.ends ? ship.maxSpeed : c.speed);
  }
  captain().warping = 0;
  captain().speed = 3;
  step(endSlowWarp);
  EXPECT_EQ(captain().speed, 3) << "a ship not at warp is left alone";
}

TEST_F(AiUpkeepTest, RushesATargetWarmingItsWarpEnginesUnlessWarpingItself) {
  // The loop walks every order value from kAttackRun to kBeamLock inclusive.
  for (std::int32_t order = kAttackRun; order <= kBeamLock; ++order) {
    for (const byte targetWarping : {0, 1}) {
      player().warpEngage = 1;
      player().warping = targetWarping;
      captain().aiOrder = order;
      captain().aiOrderTimer = 777;
      step(answerTargetsWarp);
      // The rush replaces the order with kAttackRun on a 150 tick timer. It is skipped when the
      // target is already warping, or when the captain is itself in a retreat or closing warp.
      const bool rushes = !targetWarping && order != kRetreatWarp && order != kClosingWarp;
      EXPECT_EQ(captain().aiOrder, rushes ? kAttackRun : order) << order << " " << int(targetWarping);
      EXPECT_EQ(captain().aiOrderTimer, rushes ? 150 : 777);
    }
  }
  // With the target no longer engaging its warp, a kShieldTurn order is left as it is.
  player().warpEngage = 0;
  captain().aiOrder = kShieldTurn;
  step(answerTargetsWarp);
  EXPECT_EQ(captain().aiOrder, kShieldTurn);
}

// Two launchers of two tubes each in the forward group.
class AiTorpedoKindTest : public AiUpkeepTest {
 protected:
  // Launcher 3 is given two tubes, one of them loaded, so the tests can check that tubes past
  // launcherCount are ignored.
  AiTorpedoKindTest() {
    TorpedoGroup& group = captain().torpedoGroups[1];
    group.present = 1;
    group.launcherCount = 2;
    group.slotCount[1] = group.slotCount[2] = 2;
    // Tubes of a launcher beyond the launcher count are not in use.
    group.slotCount[3] = 2;
    group.slots[3][1].ready = 1;
    group.slots[3][1].reloadCounter = 40;
    captain().torpedoKind = 1;
  }
  TorpedoSlot& tube(int launcher, int slot) { return captain().torpedoGroups[1].slots[launcher][slot]; }
  // Collects the reloadable flags of the four tubes in use, launcher 1 before launcher 2 and slot
  // 1 before slot 2, to show which tubes have a warhead allotted.
  std::vector<int> allotted() {
    std::vector<int> flags;
    for (int j = 1; j <= 2; ++j)
      for (int s = 1; s <= 2; ++s) flags.push_back(tube(j, s).reloadable);
    return flags;
  }
};

TEST_F(AiTorpedoKindTest, DryTubesSwitchToTheOtherKindAndAllotWhileItsStockLasts) {
  captain().torpedoStock[1] = 0;
  captain().torpedoStock[2] = 3;
  tube(1, 2).ready = 1;
  tube(1, 2).reloadCounter = 40;  // loaded with a special warhead
  tube(2, 1).reloadCounter = 7;   // half way through loading one
  // The switch returns the warheads of the loaded tube (1,2) and the half-loaded tube (2,1) to
  // stock 1 and empties every tube in use. It then allots one tube per warhead of kind 2 in stock,
  // so 3 warheads mark the first three tubes.
  step(switchEmptyTorpedoKind);
  EXPECT_EQ(captain().torpedoKind, 2);
  EXPECT_EQ(captain().torpedoStock[1], 2) << "both tubes' warheads go back to the special magazine";
  EXPECT_EQ(captain().torpedoStock[2], 3) << "a warhead leaves the magazine only when a tube loads it";
  EXPECT_EQ(allotted(), (std::vector<int>{1, 1, 1, 0}));
  for (int j = 1; j <= 2; ++j) {
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(tube(j, s).ready, 0);
      EXPECT_EQ(tube(j, s).reloadCounter, 0);
    }
  }
  EXPECT_EQ(tube(3, 1).ready, 1) << "a tube not in use is left alone";

  // The reloadable flags set by the first switch count as armed tubes, so the kind stays.
  step(switchEmptyTorpedoKind);
  EXPECT_EQ(captain().torpedoKind, 2) << "armed tubes keep the kind";

  for (int j = 1; j <= 2; ++j)
    for (int s = 1; s <= 2; ++s) tube(j, s).reloadable = 0;
  // Kind 1 now holds 2 warheads, so only the first two tubes are allotted.
  step(switchEmptyTorpedoKind);
  EXPECT_EQ(captain().torpedoKind, 1) << "dry again: back to the special warheads returned earlier";
  EXPECT_EQ(allotted(), (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(AiTorpedoKindTest, KeepsTheKindWhileAnyTubeIsArmedOrThereIsNothingToSwitchTo) {
  struct Case {
    const char* what;
    int stockOfOtherKind;
    bool tubeArmed;
    byte kind;
    bool tubes;
  };
  // Each row blocks the switch in one way: an allotted tube, no stock of either kind, kind 0, or
  // an absent forward group. In every row the loaded tube (2,2) must stay untouched and no warhead
  // may go back to stock.
  const Case cases[] = {
      {"a tube is armed", 5, true, 1, true},
      {"the other magazine is empty", 0, false, 1, true},
      {"no warhead kind chosen", 5, false, 0, true},
      {"no tubes at all", 5, false, 2, false},
  };
  for (const Case& c : cases) {
    captain().torpedoKind = c.kind;
    // Both stocks are set to the same value, so the other kind has this stock whichever kind is
    // current.
    captain().torpedoStock[1] = captain().torpedoStock[2] = c.stockOfOtherKind;
    captain().torpedoGroups[1].present = c.tubes;
    tube(1, 1).reloadable = c.tubeArmed;
    tube(2, 2).ready = 1;
    tube(2, 2).reloadCounter = 40;
    step(switchEmptyTorpedoKind);
    EXPECT_EQ(captain().torpedoKind, c.kind) << c.what;
    EXPECT_EQ(tube(2, 2).ready, 1) << c.what;
    EXPECT_EQ(captain().torpedoStock[1], c.stockOfOtherKind) << c.what;
  }
}

}  // namespace
}  // namespace vx
