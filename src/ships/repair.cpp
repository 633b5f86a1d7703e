/*
 * Repairs a ship's parts one step at a time and regenerates its hull. repairShip takes one
 * interval for the whole ship, 200 ticks for faction 5 and 600 otherwise, and passes it to every
 * part. Each part keeps its own counter except the engines and tractor beam, which share one. A
 * repaired step can restore a parked value or post a report.
 */
#include "ships/repair.h"

#include "state/rounding.h"

namespace vx {

namespace {

constexpr int kFactionSynthex = 5;

// Advances the part's counter while it is damaged or inoperative; returns true
// when the part came back one state this tick. Destroyed parts never return.
bool advanceRepair(byte& state, std::int32_t& counter, int interval) {
  if (state != kDamaged && state != kInoperative) return false;
  // The counter must pass the interval, so at 600 the step comes on the 601st tick. Each step goes
  // from inoperative to damaged, then from damaged to intact.
  if (++counter <= interval) return false;
  counter = 0;
  --state;
  return true;
}

void repairWeapons(Tlod& ship, int interval) {
  for (auto& group : ship.torpedoGroups)
    for (int j = 1; j <= kLaunchersPerGroup; ++j)
      advanceRepair(group.launcherState[j], group.launcherRepairCounter[j], interval);
  for (auto& group : ship.pulseGroups)
    for (int j = 1; j <= kCannonsPerGroup; ++j)
      advanceRepair(group.cannonState[j], group.cannonRepairCounter[j], interval);
  for (int i = 1; i <= kBeamEmitters; ++i)
    advanceRepair(ship.beamState[i], ship.beamRepairCounter[i], interval);
}

void repairShields(Tlod& ship, int interval) {
  for (int i = 1; i <= 4; ++i)
    if (advanceRepair(ship.shieldEmitterState[i], ship.shieldRepairCounter[i], interval) &&
        ship.shieldEmitterState[i] == kDamaged)
      ship.shield[i] = ship.shieldHeld[i];  // the parked strength comes back
}

void repairEnergySource(Tlod& ship, int interval) {
  if (ship.energySource < 2 || ship.energySource > 9) return;
  if (++ship.energyRepairCounter <= interval) return;
  ship.energyRepairCounter = 0;
  ++ship.energySource;
  // The regained unit goes to the first of weapons, shields, engines and free power that is still
  // below 10.
  for (byte* power : {&ship.powerWeapons, &ship.powerShields, &ship.powerEngines, &ship.powerFree})
    if (*power < 10) {
      ++*power;
      break;
    }
}

}  // namespace

int repairInterval(const Tlod& ship) { return ship.factionCode == kFactionSynthex ? 200 : 600; }

void repairShip(Tlod& ship, bool isPlayersShip, ReportLog& reports) {
  const int interval = repairInterval(ship);
  repairWeapons(ship, interval);
  repairShields(ship, interval);
  // Engines and tractor beam share one counter, so their repairs alternate.
  advanceRepair(ship.engineState, ship.engineRepairCounter, interval);
  // With both parts under repair the counter climbs two a tick. From 599 the engine makes it 600
  // and the tractor 601, so the tractor is repaired and the count restarts.
  advanceRepair(ship.tractorState, ship.engineRepairCounter, interval);
  if (advanceRepair(ship.sensorState, ship.sensorRepairCounter, interval) &&
      ship.sensorState == kIntact)
    ship.sensorStrength = ship.sensorStrengthBase;
  if (advanceRepair(ship.cloakState, ship.cloakRepairCounter, interval) &&
      ship.cloakState == kDamaged) {
    ship.cloakFailReported = 0;
    if (isPlayersShip) post(reports, "Cloakig device is functional again.");
  }
  repairEnergySource(ship, interval);
  // Sensors past inoperative force manual pulse aiming.
  if (ship.sensorState > kInoperative) ship.pulseManual = 1;
}

void regenerateHull(Tlod& ship, bool paused) {
  if (ship.hullRepairCounter < ship.hullRepairInterval) ++ship.hullRepairCounter;
  if (ship.hullRepairCounter < ship.hullRepairInterval || paused) return;
  // A full hull gains nothing, but the count still restarts.
  if (percentOf(ship.hull, ship.hullPct) < 100) ship.hull += 5;
  ship.hullRepairCounter = 0;
}

}  // namespace vx
