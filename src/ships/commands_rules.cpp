/*
 * Shared checks and helpers for ship 1's commands: hull percentage, readiness, stasis, helm and
 * station tests, target lookup and sound.
 */
#include "ships/commands_rules.h"

#include "state/named_classes.h"
#include "state/rounding.h"

namespace vx {

int hullPercent(const Tlod& ship) { return roundToInt(percentOf(ship.hull, ship.hullPct)); }

// E.g. 10 % hull is not able, 11 % is.
bool isAble(const TForm1& form) { return hullPercent(form.Ships[1]) > 10 && !form.Paused; }

bool sideInStasis(const TForm1& form, int side) {
  // Sides outside 1..2 count as never in stasis.
  return side >= 1 && side <= 2 && form.SideInStasis[side] != 0;
}

bool isFree(const TForm1& form) {
  const Tlod& ship = form.Ships[1];
  return !sideInStasis(form, ship.side) || ship.className == special::kTessel;
}

bool answersHelm(const Tlod& ship) {
  return !ship.warping && !ship.warpEngage && ship.engineState < kDestroyed;
}

bool isStation(const Tlod& ship) {
  return ship.className == special::kStarbase || ship.className == special::kInstallation;
}

Tlod* targetOf(TForm1& form) {
  const int target = form.Ships[1].target;
  // A target of 0 or above ShipCount yields nullptr.
  return target >= 1 && target <= form.ShipCount ? &form.Ships[target] : nullptr;
}

void playSound(TForm1& form, std::string_view name) {
  // Silent while SoundOn is off; otherwise plays with the negated SoundAttenuation.
  if (form.SoundOn) form.DXWaveList1.play(name, -form.SoundAttenuation);
}

}  // namespace vx
