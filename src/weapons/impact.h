#pragma once
// A torpedo or pulse bolt striking its target: the struck shield facing, the
// hit flash with its sound and impact point, and the damage that the shield
// cannot hold going on into armour and hull.
#include <cstdint>
#include <string_view>

#include "state/form.h"
#include "weapons/fire_control.h"

namespace vx {

// Shields cover a ship only while it is shown above this opacity (not cloaking).
constexpr int kFullyShown = 250;

// The three hit sounds; torpedoes and pulse bolts name them differently.
struct HitSounds {
  std::string_view shield, armour, hull;
};

struct Strike {
  int shooter = 0, target = 0;  // ship numbers
  MapPoint at;                  // where the projectile is
  int damage = 0;               // base damage of the warhead or bolt
  bool piercing = false;        // the shooter's torpedoes pass through shields
};

// The shields stop a shot: the ship is fully shown, or it is a Falchion.
bool shieldsUp(const Tlod& target);

// Whether a projectile `distance` from the target's centre has reached it.
bool reachesTarget(const TForm1& form, const Tlod& target, double distance);

// Counts a hit on ship 1 and ship 1's own hits; any hit reveals a cloaked Falchion.
void registerHit(TForm1& form, const Strike& strike, std::int32_t Tlod::*playerHits);

// Index into the target's `shield` of the facing struck by a shot coming from
// direction `from` (256 steps), or 0 when it lies exactly between two facings.
int struckShield(const Tlod& target, int from);

// Restarts the hit flash, plays its sound and places the impact point, all by
// what is left of the struck shield.
void showImpact(TForm1& form, const Strike& strike, double shield, const HitSounds& sounds);

// Damage the shield could not hold goes into armour, and what the armour
// cannot hold into the hull.
void spillOver(TForm1& form, const Strike& strike, double& shield);

// The hull was struck: subsystem damage, and with effects on, a damage flare.
void breachHull(TForm1& form, const Strike& strike);

}  // namespace vx
