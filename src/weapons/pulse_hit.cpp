// A pulse bolt striking the ship's present target: the facing's shield, then
// armour and hull.
#include "state/rounding.h"
#include "state/bearing.h"
#include "weapons/impact.h"
#include "weapons/pulse_steps.h"

namespace vx {

namespace {

constexpr HitSounds kPulseHitSounds{"hitShield", "hitArmour", "hithull"};

}  // namespace

void boltHit(TForm1& form, int n, int g, PulseSlot& slot) {
  slot.inFlight = 0;
  const int targetNumber = form.Ships[n].target;
  Tlod& target = form.Ships[targetNumber];
  const Strike strike{n, targetNumber, {slot.slotX, slot.slotY}, form.Ships[n].pulseGroups[g].boltDamage};
  registerHit(form, strike, &Tlod::pulseHitsByPlayer);
  const int from = roundToInt(arcBearing(slot.slotX - target.x, slot.slotY - target.y)) & 255;
  const int arc = struckShield(target, from);
  if (arc == 0) return;  // exactly between two facings: spent without effect
  double& shield = target.shield[arc];
  if (shieldsUp(target)) shield -= 3 * strike.damage;
  showImpact(form, strike, shield, kPulseHitSounds);
  spillOver(form, strike, shield);
}

}  // namespace vx
