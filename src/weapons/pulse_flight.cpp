// Recharging the cannons and flying the bolts: the hit test on the ship's
// present target, motion at warp, and drawing.
#include <algorithm>
#include <cmath>

#include "ships/commands_rules.h"
#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/trig256.h"
#include "weapons/fire_control.h"
#include "weapons/impact.h"
#include "weapons/projectile_sprite.h"
#include "weapons/pulse_steps.h"

namespace vx {

namespace {

constexpr int kLargeBoltImage = 5;  // too small to see at the widest zoom unless doubled
constexpr int kWidestZoom = 4;

// A slot recharges in pulseRecharge / 2 ticks, whatever its recharge target.
void recharge(const Tlod& ship, PulseSlot& slot, bool canRecharge) {
  const double divisor = std::max(ship.pulseRecharge, 1);  // a record without a rate charges at once
  if (canRecharge && slot.reloadProgress < slot.reloadTime) slot.reloadProgress += 2 * slot.reloadTime / divisor;
  if (slot.reloadProgress >= slot.reloadTime) slot.ready = 1;  // firing again replaces a bolt still in flight
}

bool reaches(const TForm1& form, const PulseSlot& slot, const Tlod& target) {
  const double dx = slot.slotX - target.x;
  const double dy = slot.slotY == target.y ? 0.01 : slot.slotY - target.y;
  return reachesTarget(form, target, std::hypot(dx, dy));
}

// At warp, bolts keep up only under the pursuit and engage orders.
double boltPace(const Tlod& ship) {
  if (!ship.warping) return 1;
  return (ship.pursuit ? 3 : 0) + (ship.warpEngage ? 1 : 0);
}

void move(PulseSlot& slot, const Tlod& ship, const PulseGroup& group) {
  const double step = boltPace(ship) * group.boltSpeed;
  slot.slotX += step * Cos256(slot.slotHeading);
  slot.slotY += step * Sin256(slot.slotHeading);
}

void draw(TForm1& form, const Tlod& ship, int g, const PulseSlot& slot) {
  const int image = ship.pulseGroups[g].boltImage;
  const int scale = image == kLargeBoltImage && form.ZoomLevel == kWidestZoom ? 2 : 1;
  drawProjectile(form, image, {slot.slotX, slot.slotY}, scale * ship.pulseWidth[g], scale * ship.pulseHeight[g],
                 slot.slotHeading);
}

}  // namespace

void tendCannons(TForm1& form, int n, int g) {
  Tlod& ship = form.Ships[n];
  PulseGroup& group = ship.pulseGroups[g];
  // Stasis holds every bolt in flight; only a Tessel's cannons go on charging.
  const bool held = sideInStasis(form, ship.side);
  const bool rechargeHeld = held && ship.className != special::kTessel;
  for (int j = 1; j <= group.cannonCount; ++j) {
    for (int s = 1; s <= group.shotCount[j]; ++s) {
      PulseSlot& slot = group.slots[j][s];
      recharge(ship, slot, mountWorks(group.cannonState[j]) && !rechargeHeld);
      if (!slot.inFlight) continue;
      if (!held) {
        // Bolts strike whatever the ship now aims at, not what it aimed at on firing.
        const Tlod* target = battleShip(form, ship.target);
        if (target && reaches(form, slot, *target)) boltHit(form, n, g, slot);
        move(slot, ship, group);
      }
      draw(form, ship, g, slot);
    }
  }
}

}  // namespace vx
