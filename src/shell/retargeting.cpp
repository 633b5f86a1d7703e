#include "shell/retargeting.h"

#include <cmath>

#include "ships/power.h"
#include "state/named_classes.h"

namespace vx {

namespace {

bool alive(const TForm1& form, int n) { return form.Ships[n].hull > 0; }

bool isLiveEnemyOf(const TForm1& form, int n, int target) {
  return target >= 1 && target <= form.ShipCount && alive(form, target) && form.Ships[target].side != form.Ships[n].side;
}

double distanceBetween(const TForm1& form, int a, int b) {
  return std::hypot(form.Ships[a].x - form.Ships[b].x, form.Ships[a].y - form.Ships[b].y);
}

// The next ship number, wrapping from ShipCount to `first`.
byte nextShip(const TForm1& form, int target, int first) {
  return byte(target + 1 > form.ShipCount ? first : target + 1);
}

void retargetShipOne(TForm1& form) {
  Tlod& ship1 = form.Ships[1];
  if (alive(form, ship1.target) || form.SideTwoDestroyed) return;
  ship1.beamFiring.fill(0);
  // SideTwoDestroyed is clear, so a living enemy exists and the walk ends.
  do ship1.target = nextShip(form, ship1.target, 2);
  while (!alive(form, ship1.target) || form.Ships[ship1.target].side == 1);
}

// One step of a computer ship's walk through the ship numbers: past itself and
// the dead, and to the nearest enemy when the walk lands far away.
void stepTarget(TForm1& form, int n, bool skipFar) {
  Tlod& ship = form.Ships[n];
  const double farAway = 6000.0 / form.ZoomLevel;
  ship.beamFiring.fill(0);
  ship.target = nextShip(form, ship.target, 1);
  if (ship.target == n || !alive(form, ship.target) || (skipFar && distanceBetween(form, n, ship.target) > farAway))
    ship.target = nextShip(form, ship.target, 1);
  if (distanceBetween(form, n, ship.target) > farAway) retargetNearestEnemy(form, n);
}

// Walks on until the ship holds a living enemy; every ship is tried at most
// twice, so the walk ends even when none is left.
void walkToEnemy(TForm1& form, int n, bool skipFar) {
  for (int tries = 0; tries < 2 * form.ShipCount + 2; ++tries) {
    stepTarget(form, n, skipFar);
    if (isLiveEnemyOf(form, n, form.Ships[n].target)) return;
  }
}

bool turnsItsGuns(const Tlod& ship) {
  return ship.className == special::kStarbase || special::isCube(ship.className);
}

}  // namespace

void reassignTargets(TForm1& form) {
  retargetShipOne(form);
  const bool bothSidesFight = !form.SideOneDestroyed && !form.SideTwoDestroyed;
  if (!bothSidesFight) return;
  for (int n = 2; n <= form.ShipCount; ++n)
    if (alive(form, n) && !alive(form, form.Ships[n].target)) walkToEnemy(form, n, false);
  for (int n = 2; n <= form.ShipCount; ++n)
    if (form.Ships[n].className == special::kFalchion) retargetNearestEnemy(form, n);
  for (int n = 2; n <= form.ShipCount; ++n)
    if (alive(form, n) && turnsItsGuns(form.Ships[n]) && form.Ships[n].aiOrderTimer <= 0) walkToEnemy(form, n, true);
}

}  // namespace vx
