#include "weapons/tractor.h"

#include <cmath>

#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/bearing.h"
#include "weapons/fire_control.h"
#include "weapons/tractor_lines.h"
#include "weapons/weapon_sounds.h"

namespace vx {

namespace {

constexpr double kRangeAtZoomOne = 1000;
constexpr int kEnergyToLock = 10;  // needed above this to lock on...
constexpr int kEnergyToHold = 5;   // ...and above this to keep holding
constexpr int kEnergyPerTick = 1;
constexpr int kVisibleOpacity = 150;  // a ship fading into its cloak can be neither holder nor held
constexpr double kCrippledHullPercent = 11;
constexpr byte kSynthexFaction = 5;
constexpr double kSynthexDrain = 5;

bool isSynthex(const Tlod& ship) { return ship.factionCode == kSynthexFaction; }

bool inRange(const TForm1& form, const Tlod& holder, const Tlod& target) {
  return std::hypot(target.x - holder.x, target.y - holder.y) <= kRangeAtZoomOne / form.ZoomLevel;
}

// Installations and the Falchion never hold a beam, nor does a destroyed emitter.
bool hasEmitter(const Tlod& ship) {
  return !isFalchion(ship) && ship.className != special::kInstallation &&
         ship.tractorState != kDestroyed;
}

bool mayToggle(const TForm1& form, const Tlod& holder, const Tlod& target) {
  return holder.tractorOrder == 1 && target.hull > 0 && holder.opacity > kVisibleOpacity &&
         target.opacity > kVisibleOpacity && inRange(form, holder, target) && holder.energy > kEnergyToLock &&
         hasEmitter(holder);
}

bool mustBreak(const TForm1& form, const Tlod& holder, const Tlod& target) {
  return !inRange(form, holder, target) || holder.energy <= kEnergyToHold || target.hull <= 0 ||
         holder.opacity < kVisibleOpacity || target.opacity < kVisibleOpacity || holder.tractorState == kDestroyed;
}

bool crippled(const Tlod& ship) {
  return ship.engineState == kDestroyed || percentOf(ship.hull, ship.hullPct) < kCrippledHullPercent;
}

// A ship caught crippled stays where it was left; a healthy one sails on.
void letGo(Tlod& holder, Tlod& target) {
  holder.tractorActive = 0;
  if (!target.tractorHeld) target.speed = target.maxSpeed;
}

void lockOn(TForm1& form, Tlod& holder, Tlod& target) {
  holder.tractorActive = 1;
  if (crippled(target)) target.tractorHeld = 1;
  playAtDistance(form, "tractor", holder.x, holder.y);
}

// The facing of the target that looks at the holder; a holder exactly between
// two facings drains the fore shield.
int facingTowards(const Tlod& target, const Tlod& holder) {
  const int facing = facingShield(relativeBearing(bearingTo(target.x, target.y, holder.x, holder.y), target.heading));
  return facing == 0 ? 1 : facing;
}

// Synthex beams eat into the outermost layer that is left.
void drain(const Tlod& holder, Tlod& target) {
  double& shield = target.shield[facingTowards(target, holder)];
  if (shield > 0)
    shield -= kSynthexDrain;
  else if (target.armour > 0)
    target.armour -= kSynthexDrain;
  else
    target.hull -= kSynthexDrain;
}

void hold(TForm1& form, Tlod& holder, Tlod& target) {
  holder.energy -= kEnergyPerTick;
  if (target.warpEngageTimer > 0) ++target.warpEngageTimer;  // the held ship cannot jump away
  if (isSynthex(holder)) drain(holder, target);
  drawTractorLines(form, holder, target, isSynthex(holder));
}

}  // namespace

void tractorStep(TForm1& form, int n) {
  Tlod& holder = form.Ships[n];
  Tlod* const found = battleShip(form, holder.target);
  if (!found) {
    holder.tractorActive = 0;  // nothing to hold on to
    return;
  }
  Tlod& target = *found;
  if (mayToggle(form, holder, target)) {
    if (holder.tractorActive)
      letGo(holder, target);
    else
      lockOn(form, holder, target);
  }
  if (holder.tractorActive && mustBreak(form, holder, target)) letGo(holder, target);
  if (holder.tractorActive) hold(form, holder, target);
}

}  // namespace vx
