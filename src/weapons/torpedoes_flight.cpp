// Reloading the tubes and flying the torpedoes: age, homing, the hit test,
// motion and drawing.
#include <cmath>

#include "ships/commands_rules.h"
#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/trig256.h"
#include "state/bearing.h"
#include "weapons/fire_control.h"
#include "weapons/impact.h"
#include "weapons/projectile_sprite.h"
#include "weapons/torpedoes_steps.h"

namespace vx {

namespace {

constexpr int kSpinPerLauncher = 12;
constexpr int kHomingOpacity = 95;  // a fading cloak throws torpedoes off sooner than fire control
// How far a torpedo launched at warp moves per tick, by group: the forward
// tubes' torpedoes keep ahead of the ship, the side tubes' ones hang still.
constexpr double kWarpLaunchPace[] = {4, 0, 1, 0};

// One tick of reloading by the kind now selected, whatever kind the tube last fired.
void reload(Tlod& ship, TorpedoSlot& slot, bool canReload) {
  const double reloadTime = slot.reloadTime[ship.torpedoKind];
  if (canReload && slot.reloadable && slot.reloadCounter < reloadTime) {
    if (++slot.reloadCounter == 1) --ship.torpedoStock[ship.torpedoKind];  // the warhead leaves the magazine
  }
  if (slot.reloadCounter >= reloadTime) slot.ready = 1;
}

// A torpedo homes while the ship's present target is in sight and still ahead
// of it; once past the target's distance from the ship it flies straight on.
bool homing(const TForm1& form, const Tlod& ship, const TorpedoSlot& slot) {
  const Tlod* aim = battleShip(form, ship.target);
  if (!aim) return false;
  if (aim->cloaked) return aim->sensorVisible == 1;
  return aim->opacity > kHomingOpacity &&
         distanceFrom(ship, {aim->x, aim->y}) > distanceFrom(ship, {slot.slotX, slot.slotY});
}

// One step round the circle from `current` towards `desired` the short way.
int turnTowards(double desired, double current) {
  if (desired < current) return desired + 256 - current >= current - desired ? -1 : 1;
  if (desired > current) return 256 - desired + current >= desired - current ? 1 : -1;
  return 0;
}

void steer(const TForm1& form, const Tlod& ship, TorpedoSlot& slot, double dx, double dy) {
  if (homing(form, ship, slot))
    slot.slotHeading = roundToInt(slot.slotHeading + turnTowards(arcBearing(dx, dy), slot.slotHeading));
  if (slot.slotHeading < 0) slot.slotHeading += 256;
  if (slot.slotHeading > 255) slot.slotHeading -= 256;
}

void move(TorpedoSlot& slot, const TorpedoGroup& group, int g) {
  const double pace = slot.launchedAtWarp ? kWarpLaunchPace[g - 1] : 1;
  const int heading = roundToInt(slot.slotHeading);
  slot.slotX += pace * group.speed * Cos256(heading);
  slot.slotY += pace * group.speed * Sin256(heading);
}

// Age, steering and the hit test on the torpedo's own target; other ships are
// passed through. A torpedo that expires or hits still moves this tick.
void fly(TForm1& form, int n, int g, TorpedoSlot& slot) {
  Tlod& ship = form.Ships[n];
  if (++slot.flightCounter >= ship.torpedoFlightTime * form.ZoomLevel) slot.inFlight = 0;
  if (const Tlod* target = battleShip(form, slot.slotTarget)) {
    const double dx = target->x - slot.slotX, dy = target->y - slot.slotY;
    steer(form, ship, slot, dx, dy);
    if (reachesTarget(form, *target, std::hypot(dx, dy))) torpedoHit(form, n, g, slot);
  }
  move(slot, ship.torpedoGroups[g], g);
}

}  // namespace

void tendLaunchers(TForm1& form, int n, int g) {
  Tlod& ship = form.Ships[n];
  TorpedoGroup& group = ship.torpedoGroups[g];
  const bool held = sideInStasis(form, ship.side);
  // A Tessel projects the stasis field and is not held by it, but its
  // torpedoes stop spinning like everyone else's.
  const bool frozen = held && ship.className != special::kTessel;
  for (int j = 1; j <= group.launcherCount; ++j) {
    if (!held) group.spin = byte(group.spin + kSpinPerLauncher);
    for (int s = group.slotCount[j]; s >= 1; --s) {
      TorpedoSlot& slot = group.slots[j][s];
      reload(ship, slot, mountWorks(group.launcherState[j]) && !frozen);
      if (!slot.inFlight) continue;
      if (!frozen) fly(form, n, g, slot);
      drawProjectile(form, ship.torpedoImage[slot.slotKind], {slot.slotX, slot.slotY}, ship.torpedoWidth[g],
                     ship.torpedoHeight[g], group.spin);
    }
  }
}

}  // namespace vx
