/*
 * Finds which launcher groups cover the target, then runs each of the ship's four groups: settle
 * launcher states, fire if present, reload and fly.
 */
#include "weapons/torpedoes.h"

#include "ships/report_warheads.h"
#include "state/rounding.h"
#include "state/bearing.h"
#include "weapons/fire_control.h"
#include "weapons/torpedoes_steps.h"

namespace vx {

void torpedoArcTest(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  const Tlod* target = battleShip(form, ship.target);
  if (!target) {
    ship.arcHasTarget.fill(0);
    return;
  }
  ship.bearingToTarget = byte(roundToInt(arcBearing(target->x - ship.x, target->y - ship.y)));
  for (int g = 1; g <= 4; ++g) {
    const byte axis = groupAxis(ship, g);
    ship.arcOffsetA[g] = byte(axis - ship.bearingToTarget);
    ship.arcOffsetB[g] = byte(ship.bearingToTarget - axis);
    // Example: axis 10, bearing 250 gives offsets 16 and 240; 16 < 32, so the target is in arc.
    ship.arcHasTarget[g] = ship.arcOffsetA[g] < kHalfArc || ship.arcOffsetB[g] < kHalfArc;
  }
}

void torpedoStep(TForm1& form, int n) {
  Tlod& ship = form.Ships[n];
  // A ship read without a valid warhead selection has no magazine to fire from.
  if (ship.torpedoKind != kSpecialWarhead && ship.torpedoKind != kStandardWarhead) return;
  // One copy serves all four groups, so tubes emptied by earlier salvoes this step use up its
  // reload allotment.
  int magazine = ship.torpedoStock[ship.torpedoKind];
  for (int g = 1; g <= 4; ++g) {
    TorpedoGroup& group = ship.torpedoGroups[g];
    settleMountStates(group.launcherState);
    if (group.present) fireTorpedoes(form, n, g, magazine);
    tendLaunchers(form, n, g);
  }
}

}  // namespace vx
