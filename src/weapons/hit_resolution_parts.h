#pragma once
// The single part hits that hit resolution deals out. Each draws what random
// numbers it needs; states above destroyed are left for the weapon steps to cap
// where noted.
#include "platform/random.h"
#include "state/tlod.h"

namespace vx {

// A random launcher of a random group, uncapped (the group or launcher drawn
// may not exist).
void hitLauncher(RandomGenerator& random, Tlod& ship);
// A random cannon of a random pulse group, uncapped.
void hitCannon(RandomGenerator& random, Tlod& ship);
// A random one of the twenty beam emitters, uncapped.
void hitBeamEmitter(RandomGenerator& random, Tlod& ship);
void hitEngines(RandomGenerator& random, Tlod& ship);
// One power unit lost (the core breaches when none is left), taken from the
// first allotment that has any: weapons, shields, engines, then free power.
void hitEnergySource(RandomGenerator& random, Tlod& ship);
// A random arc's emitter; an emitter just knocked out parks its shield.
void hitShieldEmitter(RandomGenerator& random, Tlod& ship);
void hitTractor(RandomGenerator& random, Tlod& ship);
// Damaged sensors lose their whole strength.
void hitSensors(RandomGenerator& random, Tlod& ship);
void hitCloak(RandomGenerator& random, Tlod& ship);

}  // namespace vx
