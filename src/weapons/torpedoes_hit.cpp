// A torpedo striking its target: the struck facing's shield, the piercing
// warheads of the Wayfarer and the Tessel, then armour and hull.
#include "state/named_classes.h"
#include "state/rounding.h"
#include "weapons/impact.h"
#include "weapons/torpedoes_steps.h"

namespace vx {

namespace {

constexpr HitSounds kTorpedoHitSounds{"hitShield", "HitArmour", "HitHull"};
constexpr int kEnergySource = 5;  // the subsystem whose breach a piercing torpedo makes fatal

bool isPiercing(const Tlod& shooter) {
  return shooter.className == special::kWayfarer || shooter.className == special::kTessel;
}

// A Tessel's shields stop even piercing torpedoes.
bool shieldTakesHit(const Tlod& target, bool piercing) {
  return (shieldsUp(target) && !piercing) || target.className == special::kTessel;
}

}  // namespace

void torpedoHit(TForm1& form, int n, int g, TorpedoSlot& slot) {
  slot.inFlight = 0;
  const Tlod& shooter = form.Ships[n];
  Tlod& target = form.Ships[slot.slotTarget];
  const Strike strike{n, slot.slotTarget, {slot.slotX, slot.slotY}, shooter.torpedoGroups[g].damage[slot.slotKind],
                      isPiercing(shooter)};
  registerHit(form, strike, &Tlod::torpedoHitsByPlayer);
  const int arc = struckShield(target, roundToInt(slot.slotHeading + 128) & 255);
  if (arc == 0) return;  // exactly between two facings: spent without effect
  double& shield = target.shield[arc];
  const int damage = 3 * strike.damage;
  if (shieldTakesHit(target, strike.piercing)) shield -= damage;
  const bool throughShields = strike.piercing && target.className != special::kTessel;
  if (throughShields) {
    target.hull -= damage;
    if (shooter.targetSubsystem == kEnergySource) target.hull = 0;
  }
  showImpact(form, strike, shield, kTorpedoHitSounds);
  spillOver(form, strike, shield);
  if (throughShields) breachHull(form, strike);
}

}  // namespace vx
