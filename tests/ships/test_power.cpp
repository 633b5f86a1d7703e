/*
 * Checks how the power allotment sets a ship's intervals and top speed, and how shields and energy
 * regenerate tick by tick. applyPowerSettings reads the allotments and engine state of ship 1 on
 * the form. regenerateShieldsAndEnergy works on a lone ship and is told whether the game is
 * paused. The regeneration fixture starts every arc at half strength, with a 24-tick shield
 * interval and a 180-tick energy interval.
 */
#include <gtest/gtest.h>

#include "ships/power.h"
#include "support/game_fixture.h"

namespace vx {
namespace {

TEST(PowerSettings, AllocationSetsIntervalsAndTopSpeed) {
  struct Case {
    byte weapons, shields, engines, source, engineState, zoom;
    int pulseRecharge, shieldTicks;
    double maxSpeed;
    byte free;
    int energyTicks;
  };
  // Free power is the source less the allotment, never below 0. In these rows 10 free gives a
  // 24-tick energy interval, 5 gives 32, 1 gives 80 and 0 gives 180.
  const Case cases[] = {
      {0, 0, 0, 10, kIntact, 1, 18000, 180, 5 - 8, 10, 24},
      {0, 0, 10, 10, kIntact, 1, 18000, 180, 5 + 4, 0, 180},
      {3, 3, 4, 10, kDamaged, 1, 900, 40, 5 + 1, 0, 180},  // all ten allotted
      {2, 1, 2, 10, kIntact, 2, 1300, 64, 5 - 1, 5, 32},   // speed change shrinks with zoom
      {4, 4, 2, 6, kIntact, 1, 800, 36, 5 - 2, 0, 180},    // source hit below the allotment
      {1, 7, 1, 10, kIntact, 4, 1900, 28, 5 - 1.5, 1, 80},
      {10, 0, 0, 10, kDestroyed, 1, 500, 180, 7.5, 0, 180},  // wrecked engines freeze top speed
  };
  testing::HeadlessGame game;
  TForm1& form = game.form;
  for (const Case& c : cases) {
    Tlod& ship = form.Ships[1];
    ship.powerWeapons = c.weapons;
    ship.powerShields = c.shields;
    ship.powerEngines = c.engines;
    ship.energySource = c.source;
    ship.engineState = c.engineState;
    ship.maxSpeedCopy = 5;
    // maxSpeedCopy is the base that the engine allotment adjusts, and the preset 7.5 is what
    // remains when the engines are destroyed.
    ship.maxSpeed = 7.5;
    form.ZoomLevel = c.zoom;
    applyPowerSettings(form);
    SCOPED_TRACE(::testing::Message() << "weapons " << int(c.weapons) << " shields " << int(c.shields)
                                      << " engines " << int(c.engines) << " source " << int(c.source));
    EXPECT_EQ(ship.pulseRecharge, c.pulseRecharge);
    EXPECT_EQ(ship.shieldRegenInterval, c.shieldTicks);
    EXPECT_DOUBLE_EQ(ship.maxSpeed, c.maxSpeed);
    EXPECT_EQ(ship.powerFree, c.free);
    EXPECT_EQ(ship.energyRegenInterval, c.energyTicks);
  }
}

class Regeneration : public ::testing::Test {
 protected:
  Regeneration() {
    ship.shieldPct.fill(10);  // 1000 is full strength
    ship.shield.fill(500);
    ship.shieldEmitterState.fill(kIntact);
    ship.shieldRegenInterval = 24;
    ship.energyRegenInterval = 180;
    ship.energy = 10;
    ship.energyMax = 11;
  }
  void run(int ticks, bool paused = false) {
    for (int t = 0; t < ticks; ++t) regenerateShieldsAndEnergy(ship, paused);
  }
  Tlod ship;
};

TEST_F(Regeneration, ShieldArcsGainFivePerIntervalUnlessFullOrKnockedOut) {
  ship.shield[2] = 1003;  // reinforced above full strength
  ship.shieldEmitterState[3] = kInoperative;
  ship.shieldEmitterState[4] = kDamaged;
  // After 23 ticks the 24-tick interval has not yet run out; the 24th tick adds 5.
  run(23);
  EXPECT_EQ(ship.shield[1], 500);
  run(1);
  EXPECT_EQ(ship.shield[1], 505);
  // An arc already above full strength is left as it is. The inoperative arc 3 stays put, while
  // the damaged arc 4 still gains.
  EXPECT_EQ(ship.shield[2], 1003);
  EXPECT_EQ(ship.shield[3], 500);
  EXPECT_EQ(ship.shield[4], 505);
  run(24);
  EXPECT_EQ(ship.shield[1], 510);
}

TEST_F(Regeneration, ArcWithoutStrengthNeverRegenerates) {
  ship.shieldPct[1] = 0;
  ship.shield[1] = 0;
  run(100);
  EXPECT_EQ(ship.shield[1], 0);
}

TEST_F(Regeneration, PauseCountsTheIntervalButHoldsTheGain) {
  run(200, true);
  EXPECT_EQ(ship.shield[1], 500);
  EXPECT_EQ(ship.energy, 10);
  run(1);  // both intervals have long run out: the first running tick pays out
  EXPECT_EQ(ship.shield[1], 505);
  EXPECT_EQ(ship.energy, 11);
  // However long the pause lasts, the first running tick pays out only once and restarts the
  // shield count.
  EXPECT_EQ(ship.shieldRegenCounter, 0);
}

TEST_F(Regeneration, EnergyRefillsOncePerIntervalUpToItsCeiling) {
  run(179);
  EXPECT_EQ(ship.energy, 10);
  run(1);
  EXPECT_EQ(ship.energy, 11);
  run(2000);
  EXPECT_EQ(ship.energy, 11);
}

}  // namespace
}  // namespace vx
