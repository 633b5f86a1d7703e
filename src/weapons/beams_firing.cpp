#include "weapons/beams_firing.h"

#include <algorithm>

#include "state/named_classes.h"
#include "weapons/beams_drawing.h"
#include "state/bearing.h"
#include "weapons/hit_resolution.h"

namespace vx {

namespace {

constexpr double kDrainTicks = 40;
constexpr double kHullShotDivisor = 40;
constexpr double kAimedShotDivisor = 80;  // aiming at a subsystem halves the hull damage
constexpr int kFullyVisible = 250;
constexpr byte kRevealedOpacity = 200;

bool isFalchion(const Tlod& ship) { return ship.className == special::kFalchion; }

// A cloaking ship's shields are down, except the Falchion's. At exactly full
// cloak opacity neither rule applies.
bool shieldsStopBeams(const Tlod& target) { return target.opacity > kFullyVisible || isFalchion(target); }
bool shieldsBypassed(const Tlod& target) { return target.opacity < kFullyVisible && !isFalchion(target); }

// The target's shield arc facing ship `from`; 0 on an arc boundary.
int facingArc(const Tlod& target, const Tlod& from) {
  return facingShield(relativeBearing(bearingTo(target.x, target.y, from.x, from.y), target.heading));
}

void clampDefences(Tlod& target) {
  for (double& shield : target.shield) shield = std::max(shield, 0.0);
  target.armour = std::max(target.armour, 0.0);
  target.hull = std::max(target.hull, 0.0);
}

// Shield, then armour, then hull; hit resolution on the last tick of a beam
// that reaches the hull.
void damageTarget(TForm1& form, int n, int emitter, int arc, double drain) {
  Tlod& ship = form.Ships[n];
  Tlod& target = form.Ships[ship.target];
  double& shield = target.shield[arc];
  if (shield > 0 && shieldsStopBeams(target)) shield -= drain;
  const bool pastShield = shield <= 0 || shieldsBypassed(target);
  if (pastShield) target.armour -= drain;
  if (!pastShield || target.armour > 0) return;
  const double divisor = ship.targetSubsystem == 0 ? kHullShotDivisor : kAimedShotDivisor;
  target.hull -= ship.beamMaxCharge[emitter] / divisor;
  if (drain >= ship.beamCharge[emitter]) hitResolution(form, n, ship.target);
}

}  // namespace

void fireEmitter(TForm1& form, int n, int emitter) {
  Tlod& ship = form.Ships[n];
  Tlod& target = form.Ships[ship.target];
  const int arc = facingArc(target, ship);
  const bool onShield = arc != 0 && target.shield[arc] > 0 && shieldsStopBeams(target);
  drawBeam(form, ship, emitter, target, onShield);

  const double drain = ship.beamMaxCharge[emitter] / kDrainTicks;
  ship.beamCharge[emitter] -= drain;
  if (isFalchion(target)) target.opacity = kRevealedOpacity;  // every beam tick shows it
  if (arc != 0) damageTarget(form, n, emitter, arc, drain);  // a beam grazing an arc boundary does nothing
  clampDefences(target);
  if (ship.beamCharge[emitter] < 0 || target.hull <= 0) {
    ship.beamFiring[emitter] = 0;
    ship.beamCharge[emitter] = 0;
  }
}

}  // namespace vx
