/*
 * Checks hitResolution, which turns a hit from ship 1 on ship 2 into subsystem damage, and the
 * per-part hit functions. The fixture's resolve sets the aimed subsystem and a hull level in
 * percent before each call. Launcher and beam hits are counted by summing the per-slot damage
 * states. The chance test repeats a shot thousands of times to measure hit rates.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "weapons/hit_resolution.h"
#include "weapons/hit_resolution_parts.h"

namespace vx {
namespace {

enum Subsystem : byte { kHull = 0, kLaunchers = 1, kBeams = 3, kEngines = 4 };

// Ship 1 fires at ship 2, whose hull is `hullPercent` % (hullPct 10).
class HitResolutionTest : public ::testing::Test {
 protected:
  HitResolutionTest() { form.ShipCount = 2; }

  Tlod& target() { return form.Ships[2]; }
  // hullPct is fixed at 10, so hull holds ten per percent: 45 % is stored as 450 and -30 % as
  // -300.
  void resolve(byte aimedAt, double hullPercent) {
    form.Ships[1].targetSubsystem = aimedAt;
    target().hullPct = 10;
    target().hull = hullPercent * 10;
    hitResolution(form, 1, 2);
  }
  int launcherHits() {
    int hits = 0;
    for (const TorpedoGroup& group : target().torpedoGroups)
      for (const byte state : group.launcherState) hits += state;
    return hits;
  }

  testing::HeadlessGame game;
  TForm1& form = game.form;
};

TEST_F(HitResolutionTest, AimedLauncherHitsGrowWithTheRoundedDamageLevel) {
  struct Case {
    double hullPercent;
    int hits;
  };
  // 45 %: 5.5 rounds to 6; 35 %: 6.5 rounds to 6 as well (halves go to even).
  const Case cases[] = {{100, 4}, {96, 4}, {45, 10}, {35, 10}, {0, 14}, {-30, 17}};
  for (const Case& c : cases) {
    // The target is reset for each case, so launcher states left by the previous hit do not add to
    // the count.
    target() = Tlod();
    resolve(kLaunchers, c.hullPercent);
    EXPECT_EQ(launcherHits(), c.hits) << c.hullPercent << " % hull";
  }
}

TEST_F(HitResolutionTest, AimedBeamHitsStackUncappedUntilTheBeamStepCaps) {
  resolve(kBeams, 0);  // 12 hits on 20 emitters
  int hits = 0, worst = 0;
  for (const byte state : target().beamState) {
    hits += state;
    worst = std::max(worst, int(state));
  }
  EXPECT_EQ(hits, 12);
  EXPECT_GE(worst, 2) << "with this seed some emitter is hit more than once";
}

// Engine hits counted over many shots, the engines repaired after each.
TEST_F(HitResolutionTest, ChanceHitsOddsFollowAimAndDamageLevel) {
  struct Case {
    byte aimedAt;
    double hullPercent;
    double expectedRate;  // engine hits per shot
  };
  const Case cases[] = {
      {kEngines, 100, 1.0 / 5},
      {kEngines, -80, 1.0 / 5},   // aimed odds ignore the damage level
      {kHull, 100, 1.0 / 9 / 15},  // the engines drawn 1 in 9, then 1 in 15
      {kHull, 0, 1.0 / 9 / 5},
      {kHull, -20, 0},             // a wreck takes no chance hits
      {kHull, -50, 0},
  };
  // The tolerance is a quarter of the expected rate. The added 1e-9 keeps it above zero, so the
  // zero-rate rows demand exactly no engine hits.
  constexpr int kShots = 20000;
  for (const Case& c : cases) {
    int hits = 0;
    for (int shot = 0; shot < kShots; ++shot) {
      // Restoring the engines before each shot means a shot can add at most one hit to the count.
      target().engineState = kIntact;
      resolve(c.aimedAt, c.hullPercent);
      hits += target().engineState == kDamaged;
    }
    SCOPED_TRACE(::testing::Message() << "aimed at " << int(c.aimedAt) << ", " << c.hullPercent << " % hull");
    EXPECT_NEAR(double(hits) / kShots, c.expectedRate, c.expectedRate * 0.25 + 1e-9);
  }
}

TEST(PartHits, EnergySourceBreachesAtZeroAndDrainsPowerInOrder) {
  RandomGenerator random;
  Tlod ship;
  ship.energySource = 1;
  ship.powerShields = 2;
  ship.powerFree = 1;
  // This hit takes the source from 1 to 0 and starts a breach. With no weapons power, the unit
  // comes out of the shields. The next hits drain the shields and then free power, while the
  // source stays at 0.
  hitEnergySource(random, ship);
  EXPECT_EQ(ship.energySource, 0);
  EXPECT_EQ(ship.coreBreach, 1);
  EXPECT_EQ(ship.powerShields, 1) << "weapons had nothing to lose";
  hitEnergySource(random, ship);
  hitEnergySource(random, ship);
  EXPECT_EQ(ship.energySource, 0);
  EXPECT_EQ(ship.powerShields, 0);
  EXPECT_EQ(ship.powerFree, 0);
  hitEnergySource(random, ship);  // nothing left to take
  EXPECT_EQ(ship.powerFree, 0);
}

TEST(PartHits, ShieldEmitterParksItsShieldOnlyWhenKnockedOut) {
  RandomGenerator random;
  Tlod ship;
  ship.shieldEmitterState.fill(kDamaged);
  for (int arc = 1; arc <= 4; ++arc) ship.shield[arc] = 100 * arc;
  // Exactly one damaged emitter is knocked out. Its shield strength moves into shieldHeld, and the
  // shield reads zero.
  hitShieldEmitter(random, ship);
  int parked = 0;
  for (int arc = 1; arc <= 4; ++arc) {
    if (ship.shieldEmitterState[arc] != kInoperative) continue;
    ++parked;
    EXPECT_EQ(ship.shield[arc], 0);
    EXPECT_EQ(ship.shieldHeld[arc], 100 * arc);
  }
  EXPECT_EQ(parked, 1);

  ship.shieldEmitterState.fill(kInoperative);
  ship.shield.fill(50);
  ship.shieldHeld.fill(7);
  // With every emitter already inoperative, the hit changes neither the shields nor the held
  // values.
  hitShieldEmitter(random, ship);
  for (int arc = 1; arc <= 4; ++arc) {
    EXPECT_EQ(ship.shield[arc], 50) << arc;
    EXPECT_EQ(ship.shieldHeld[arc], 7) << arc;
  }
}

TEST(PartHits, SensorHitsClearStrengthEvenWhenDestroyed) {
  RandomGenerator random;
  Tlod ship;
  for (const byte state : {byte(0), byte(kDestroyed)}) {
    ship.sensorState = state;
    ship.sensorStrength = 9;
    // From state 0 the hit keeps strength at 9 and raises the state to kIntact. From kDestroyed
    // the state stays and strength drops to 0.
    hitSensors(random, ship);
    EXPECT_EQ(ship.sensorStrength, state == 0 ? 9 : 0) << "from state " << int(state);
    EXPECT_EQ(ship.sensorState, std::max(state, byte(kIntact)));
  }
}

}  // namespace
}  // namespace vx
