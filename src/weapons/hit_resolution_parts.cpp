/*
 * Applies one hit to a ship's part states, and hitResolution decides which part is hit and how
 * often. Launcher, cannon and beam-emitter hits pick a random group and mount and increment its
 * state without a cap. capEmitterStates and settleMountStates later fold such values back to
 * kDestroyed.
 */
#include "weapons/hit_resolution_parts.h"

#include <algorithm>

namespace vx {

namespace {

// The state is capped at kDestroyed, so a destroyed part stays destroyed.
void worsen(byte& state) { state = byte(std::min(state + 1, int(kDestroyed))); }

}  // namespace

void hitLauncher(RandomGenerator& random, Tlod& ship) {
  // Groups are numbered 1..4.
  const int group = random(4) + 1;
  const int launcher = random(kLaunchersPerGroup) + 1;
  ++ship.torpedoGroups[group].launcherState[launcher];
}

void hitCannon(RandomGenerator& random, Tlod& ship) {
  const int group = random(4) + 1;
  const int cannon = random(kCannonsPerGroup) + 1;
  ++ship.pulseGroups[group].cannonState[cannon];
}

void hitBeamEmitter(RandomGenerator& random, Tlod& ship) { ++ship.beamState[random(kBeamEmitters) + 1]; }

void hitEngines(RandomGenerator&, Tlod& ship) { worsen(ship.engineState); }

void hitEnergySource(RandomGenerator&, Tlod& ship) {
  // The source never drops below 0. Once it is 0, this hit and every later one set coreBreach.
  if (ship.energySource > 0) --ship.energySource;
  if (ship.energySource == 0) ship.coreBreach = 1;
  // Exactly one power point is lost, from the first non-zero pool in this order.
  for (byte* power : {&ship.powerWeapons, &ship.powerShields, &ship.powerEngines, &ship.powerFree}) {
    if (*power > 0) {
      --*power;
      return;
    }
  }
}

void hitShieldEmitter(RandomGenerator& random, Tlod& ship) {
  const int arc = random(4) + 1;
  worsen(ship.shieldEmitterState[arc]);
  // Only the hit that knocks the emitter out parks the shield; a further hit
  // must not overwrite the parked value with the emptied one.
  if (ship.shieldEmitterState[arc] == kInoperative) {
    ship.shieldHeld[arc] = ship.shield[arc];
    ship.shield[arc] = 0;
  }
}

void hitTractor(RandomGenerator&, Tlod& ship) { worsen(ship.tractorState); }

void hitSensors(RandomGenerator&, Tlod& ship) {
  worsen(ship.sensorState);
  // Any state worse than kIntact zeroes the sensor strength.
  if (ship.sensorState != kIntact) ship.sensorStrength = 0;
}

void hitCloak(RandomGenerator&, Tlod& ship) { worsen(ship.cloakState); }

}  // namespace vx
