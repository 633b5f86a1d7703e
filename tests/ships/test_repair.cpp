/*
 * Covers repairShip, called once per tick, which walks broken parts back one state at a time
 * (inoperative, then damaged, then intact) once a faction-dependent counter passes its interval.
 * It also covers regenerateHull, which adds hull in steps of 5. The boolean passed to repairShip
 * marks the player's ship, whose messages reach the ReportLog; the boolean passed to
 * regenerateHull pauses it. A part that changes state also restores what depends on it: shield
 * strength, sensor strength, the cloak report latch and the power allocation.
 */
#include <gtest/gtest.h>

#include "ships/repair.h"

namespace vx {
namespace {

// Every tracked part starts intact and the energy source starts at 10, so only the part a test
// breaks is repaired.
Tlod intactShip(byte faction = 1) {
  Tlod ship(0, 255, 0, 0);
  ship.factionCode = faction;
  ship.engineState = ship.tractorState = ship.sensorState = ship.cloakState = kIntact;
  ship.shieldEmitterState.fill(kIntact);
  ship.beamState.fill(kIntact);
  ship.energySource = 10;
  return ship;
}

void repairFor(Tlod& ship, int ticks, ReportLog& reports) {
  // true marks this ship as the player's, so its messages are written to reports.
  for (int t = 0; t < ticks; ++t) repairShip(ship, true, reports);
}

TEST(Repair, PartsComeBackOneStateAfterTheFactionsInterval) {
  struct Case {
    byte faction;
    int interval;
  };
  // Faction 1 waits 600 ticks per state and faction 5 waits 200.
  for (const Case c : {Case{1, 600}, Case{5, 200}}) {
    Tlod ship = intactShip(c.faction);
    ReportLog reports;
    ship.beamState[7] = kInoperative;
    // Exactly interval ticks are not enough; the change comes on the next tick.
    repairFor(ship, c.interval, reports);
    EXPECT_EQ(ship.beamState[7], kInoperative) << "faction " << int(c.faction);
    repairFor(ship, 1, reports);
    EXPECT_EQ(ship.beamState[7], kDamaged) << "faction " << int(c.faction);
    // The second step again takes interval + 1 ticks, so the count starts over after each step.
    repairFor(ship, c.interval + 1, reports);
    EXPECT_EQ(ship.beamState[7], kIntact) << "faction " << int(c.faction);
  }
}

TEST(Repair, DestroyedPartsStayDestroyed) {
  Tlod ship = intactShip();
  ReportLog reports;
  ship.engineState = kDestroyed;
  ship.torpedoGroups[2].launcherState[3] = kDestroyed;
  // Even 5000 ticks, many intervals long, leave destroyed parts as they are.
  repairFor(ship, 5000, reports);
  EXPECT_EQ(ship.engineState, kDestroyed);
  EXPECT_EQ(ship.torpedoGroups[2].launcherState[3], kDestroyed);
}

TEST(Repair, EnginesAndTractorShareOneCounterAndTakeTurns) {
  Tlod ship = intactShip();
  ReportLog reports;
  ship.engineState = kDamaged;
  ship.tractorState = kDamaged;
  repairFor(ship, 300, reports);  // both advance the counter: 600 steps in 300 ticks
  EXPECT_EQ(ship.engineState, kDamaged);
  // 300 ticks × 2 steps = 600, and tick 301 raises the count to 602, past 600; the engines are
  // repaired before the tractor.
  repairFor(ship, 1, reports);     // the engines cross the interval first
  EXPECT_EQ(ship.engineState, kIntact);
  EXPECT_EQ(ship.tractorState, kDamaged);
  repairFor(ship, 601, reports);   // then the tractor has the counter to itself
  EXPECT_EQ(ship.tractorState, kIntact);
}

TEST(Repair, ShieldEmitterBackToDamagedReturnsTheParkedStrength) {
  Tlod ship = intactShip();
  ReportLog reports;
  ship.shieldEmitterState[3] = kInoperative;
  ship.shield[3] = 0;
  // shieldHeld is the value copied into shield when the emitter comes back to damaged.
  ship.shieldHeld[3] = 420;
  repairFor(ship, 601, reports);
  EXPECT_EQ(ship.shieldEmitterState[3], kDamaged);
  EXPECT_EQ(ship.shield[3], 420);
}

TEST(Repair, SensorsAndCloakComingBack) {
  Tlod ship = intactShip();
  ReportLog reports;
  ship.sensorState = kDamaged;
  // Sensors coming back restore sensorStrength from sensorStrengthBase.
  ship.sensorStrengthBase = 7;
  ship.cloakState = kInoperative;
  // The repair clears this latch so that ship events can report a cloak failure again.
  ship.cloakFailReported = 1;
  repairFor(ship, 601, reports);
  EXPECT_EQ(ship.sensorStrength, 7);
  EXPECT_EQ(ship.cloakState, kDamaged);
  EXPECT_EQ(ship.cloakFailReported, 0);
  EXPECT_EQ(reports[4], "Cloakig device is functional again.");

  Tlod ally = intactShip();
  ReportLog quiet;
  ally.cloakState = kInoperative;
  for (int t = 0; t < 601; ++t) repairShip(ally, false, quiet);
  EXPECT_EQ(quiet[4], "") << "only the player's ship reports";
}

TEST(Repair, EnergySourceRecoversBetweenTwoAndNineAndRestoresPower) {
  Tlod ship = intactShip();
  ReportLog reports;
  ship.energySource = 1;  // too far gone
  repairFor(ship, 2000, reports);
  // An energy source of 1 lies below the recovering range and stays where it is.
  EXPECT_EQ(ship.energySource, 1);

  // 8 lies inside the range 2 to 9 and climbs to 9.
  ship.energySource = 8;
  // powerWeapons is already 10, so the recovered unit goes to shields.
  ship.powerWeapons = 10;
  ship.powerShields = 2;
  repairFor(ship, 601, reports);
  EXPECT_EQ(ship.energySource, 9);
  EXPECT_EQ(ship.powerShields, 3) << "the first allocation below 10 gains the unit";
}

TEST(Repair, BadSensorsForceManualPulseTargeting) {
  Tlod ship = intactShip();
  ReportLog reports;
  // Destroyed sensors switch pulse cannons to manual targeting within a single call.
  ship.sensorState = kDestroyed;
  repairShip(ship, true, reports);
  EXPECT_EQ(ship.pulseManual, 1);
}

TEST(HullRegeneration, FivePointsPerIntervalBelowFullAndNotWhilePaused) {
  Tlod ship(0, 255, 0, 0);
  ship.hullPct = 10;  // full hull is 1000
  ship.hull = 990;
  // Hull is added once every hullRepairInterval calls, so the 100th unpaused call adds 5 points.
  ship.hullRepairInterval = 100;
  for (int t = 0; t < 99; ++t) regenerateHull(ship, false);
  EXPECT_EQ(ship.hull, 990);
  regenerateHull(ship, false);
  EXPECT_EQ(ship.hull, 995);

  for (int t = 0; t < 300; ++t) regenerateHull(ship, true);
  EXPECT_EQ(ship.hull, 995) << "paused";

  regenerateHull(ship, false);  // the interval has long been reached
  EXPECT_EQ(ship.hull, 1000);
  // 995 + 5 reaches the full 1000, and further calls add nothing.
  for (int t = 0; t < 500; ++t) regenerateHull(ship, false);
  EXPECT_EQ(ship.hull, 1000) << "stops at 100 %";
}

}  // namespace
}  // namespace vx
