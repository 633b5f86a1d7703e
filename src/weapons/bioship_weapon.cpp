#include "weapons/bioship_weapon.h"

#include <cmath>

#include "state/bearing.h"
#include "weapons/bioship_weapon_bolt.h"
#include "weapons/fire_control.h"
#include "weapons/hit_resolution.h"

namespace vx {

namespace {

constexpr double kRangeAtZoomOne = 2000;
constexpr int kVisibleOpacity = 50;
constexpr double kChargeToStart = 95;  // percent of the full charge
constexpr double kConeLeft = 32, kConeRight = 230;  // relative bearings of the forward cone's edges
constexpr int kBeamLockOrder = 10;     // the captain keeps the bow on the target...
constexpr int kBeamLockTicks = 150;    // ...for this long
constexpr int kFireKeyDelay = 20;
constexpr double kDischargeTicks = 80;  // a full charge lasts this long
constexpr double kRechargeTicks = 500;  // and takes this long to build up again
constexpr double kSpentCharge = 10;
constexpr double kDamage = 400;         // per tick, on one layer only: nothing spills over
constexpr TColor kBoltColour = rgbColor(255, 255, 0);

// The discharge draws on the charge of beam emitter 1.
bool charged(const Tlod& ship) {
  return ship.beamMaxCharge[1] > 0 && ship.beamCharge[1] / ship.beamMaxCharge[1] * 100 > kChargeToStart;
}

// A cloaked target can be engaged only once sensors have found it; the
// Falchion's cloak never hides it.
bool seen(const Tlod& target) {
  return target.opacity > kVisibleOpacity || target.sensorVisible == 1 || isFalchion(target);
}

bool mayEngage(const TForm1& form, const Tlod& ship, const Tlod& target) {
  return ship.fireBeams == 1 && target.hull > 0 &&
         std::hypot(target.x - ship.x, target.y - ship.y) <= kRangeAtZoomOne / form.ZoomLevel &&
         ship.opacity > kVisibleOpacity && charged(ship) && seen(target);
}

bool inForwardCone(const Tlod& ship, const Tlod& target) {
  const double bearing = relativeBearing(bearingTo(ship.x, ship.y, target.x, target.y), ship.heading);
  return bearing < kConeLeft || bearing > kConeRight;
}

void engage(TForm1& form, Tlod& ship, const Tlod& target) {
  form.Delays.beams = kFireKeyDelay;
  if (inForwardCone(ship, target)) ship.bioBeamFiring = 1;
  // The player's ship sits at the centre of the screen; any other turns its bow on the target.
  if (ship.x != form.CentreX) {
    ship.aiOrder = kBeamLockOrder;
    ship.aiOrderTimer = kBeamLockTicks;
  }
}

int boltWidth(int zoomLevel) { return zoomLevel == 1 ? 3 : zoomLevel == 2 ? 2 : 1; }

// The facing that looks at the shooter takes the whole hit; exactly between
// two facings the bolt glances off.
void strike(TForm1& form, int shooter, int struck) {
  Tlod& target = form.Ships[struck];
  const Tlod& ship = form.Ships[shooter];
  const int facing = facingShield(relativeBearing(bearingTo(target.x, target.y, ship.x, ship.y), target.heading));
  if (facing == 0) return;
  if (target.shield[facing] > 0) {
    target.shield[facing] -= kDamage;
  } else if (target.armour > 0) {
    target.armour -= kDamage;
  } else {
    target.hull -= kDamage;
    hitResolution(form, shooter, struck);
  }
}

void discharge(TForm1& form, int n, Tlod* target) {
  Tlod& ship = form.Ships[n];
  ship.beamCharge[1] -= ship.beamMaxCharge[1] / kDischargeTicks;
  const bool spent = ship.beamCharge[1] < kSpentCharge;
  Canvas& canvas = form.Draw.canvas();
  canvas.pen.color = kBoltColour;
  canvas.pen.width = boltWidth(form.ZoomLevel);
  if (drawBolt(form, ship, target)) strike(form, n, ship.target);
  canvas.release();
  if (target && target->hull < 0) {
    target->hull = 0;
    ship.bioBeamFiring = 0;
  }
  if (spent) ship.bioBeamFiring = 0;
}

void recharge(Tlod& ship) {
  if (ship.beamCharge[1] < ship.beamMaxCharge[1]) ship.beamCharge[1] += ship.beamMaxCharge[1] / kRechargeTicks;
}

}  // namespace

void bioshipWeapon(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  Tlod* target = battleShip(form, ship.target);
  if (target && mayEngage(form, ship, *target)) engage(form, ship, *target);
  if (ship.bioBeamFiring)
    discharge(form, n, target);
  else
    recharge(ship);
  form.Draw.canvas().pen.width = 1;
}

}  // namespace vx
