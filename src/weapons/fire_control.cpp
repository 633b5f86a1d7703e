#include "weapons/fire_control.h"

#include <algorithm>
#include <cmath>

#include "state/named_classes.h"
#include "state/trig256.h"

namespace vx {

namespace {

// Opacity above which a ship counts as uncloaked for locking on.
constexpr int kVisibleOpacity = 50;

// The target shows on sensors: uncloaked, betrayed by its own sensor trace, or
// a Falchion, whose cloak never hides it from fire control.
bool targetSeen(const Tlod& target) {
  return target.opacity > kVisibleOpacity || target.sensorVisible == 1 || isFalchion(target);
}

// A cloaked ship cannot fire, unless it is a Falchion firing at an uncloaked ship.
bool locksOn(const Tlod& ship, const Tlod& target) {
  return (ship.opacity > kVisibleOpacity && targetSeen(target)) ||
         (isFalchion(ship) && target.opacity > kVisibleOpacity);
}

}  // namespace

bool isFalchion(const Tlod& ship) { return ship.className == special::kFalchion; }

Tlod* battleShip(TForm1& form, int number) {
  return number >= 1 && number <= form.ShipCount ? &form.Ships[number] : nullptr;
}

const Tlod* battleShip(const TForm1& form, int number) {
  return number >= 1 && number <= form.ShipCount ? &form.Ships[number] : nullptr;
}

double distanceFrom(const Tlod& ship, MapPoint point) { return std::hypot(point.x - ship.x, point.y - ship.y); }

byte groupAxis(const Tlod& ship, int g) { return byte(ship.heading + (g - 1) * 64); }

MapPoint mountPosition(const Tlod& ship, int angle, double radius) {
  return {ship.x + radius * Cos256(angle + ship.heading), ship.y + radius * Sin256(angle + ship.heading)};
}

void settleMountStates(Array1<byte, kLaunchersPerGroup>& states) {
  for (byte& state : states) state = std::min<byte>(state, kDestroyed);
}

bool takeAim(TForm1& form, int n, int g, const FireOrder& order) {
  const Tlod& ship = form.Ships[n];
  const Tlod* target = battleShip(form, ship.target);
  if (!order.given || !ship.arcHasTarget[g] || !target || target->hull <= 0) return false;
  const bool inRange = distanceFrom(ship, {target->x, target->y}) <= order.range / form.ZoomLevel;
  if (!inRange && n == 1 && ship.target != 1 && ship.opacity > kVisibleOpacity && targetSeen(*target))
    post(form.ReportLines, order.outOfRangeReport);
  return inRange && locksOn(ship, *target);
}

void countShot(TForm1& form, int n, std::int32_t Tlod::*playerShots) {
  Tlod& ship1 = form.Ships[1];
  if (form.Ships[n].target == 1) ++ship1.attacksOnPlayer;
  if (n == 1) ++(ship1.*playerShots);
}

}  // namespace vx
