/*
 * Resolves a torpedo or pulse bolt reaching its target. registerHit counts the hit, struckShield
 * picks the facing, showImpact restarts the flash, plays the sound for the hit kind and places the
 * impact point, and spillOver carries what the shield could not hold into armour and then hull,
 * calling breachHull when the hull is reached. showImpact has to run before spillOver, because it
 * reads the shield before a negative value is moved into armour and zeroed.
 */
#include "weapons/impact.h"

#include <cmath>

#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/bearing.h"
#include "weapons/hit_resolution.h"
#include "weapons/weapon_sounds.h"

namespace vx {

namespace {

enum HitKind : byte { kShieldHit = 2, kArmourHit = 3, kHullHit = 4 };

constexpr double kStrikingDistance = 25;  // beyond the target's radius, at zoom level 1
constexpr double kDegreesPerRadian = 57;  // the game's own approximation

// Each rule overrides the one before; when none applies the last kind stays.
byte hitKindFor(const Tlod& target, double shield, bool throughShields) {
  // A cloaking ship (other than a Falchion) has lowered its shields.
  const bool unshielded = shield <= 0 || (target.opacity < kFullyShown && !isFalchion(target));
  byte kind = target.hitKind;
  // Opacity exactly kFullyShown passes neither this test nor the cloaking one, so the stored kind
  // stays unless a later rule applies.
  if (shield > 0 && target.opacity > kFullyShown) kind = kShieldHit;
  if (unshielded) kind = kArmourHit;
  if ((target.armour <= 0 && unshielded) || throughShields) kind = kHullHit;
  return kind;
}

std::string_view soundFor(byte hitKind, const HitSounds& sounds) {
  switch (hitKind) {
    case kShieldHit: return sounds.shield;
    case kArmourHit: return sounds.armour;
    case kHullHit: return sounds.hull;
    default: return {};
  }
}

// Degrees round the target's centre, for an offset (dx, dy) of length e > 0.
int impactAngle(double dx, double dy, double e) {
  // Example: dx 3, dy -4, e 5 gives asin(0.8)*57 ≈ 53, so 307; dx 3, dy 4 gives 53; dx -3, dy 4
  // gives -53 + 180 = 127.
  const int angle = roundToInt(std::asin(-dy / e) * kDegreesPerRadian);
  if (dx < 0) return angle + 180;
  return dy >= 0 ? std::abs(angle) : 360 - angle;
}

void placeImpact(Tlod& target, const Strike& strike, double shield) {
  const double dx = strike.at.x - target.x, dy = strike.at.y - target.y;
  const double e = std::hypot(dx, dy);
  if (shield > 0 && target.opacity > kFullyShown) target.hitDistance = roundToInt(e);
  // With the shield gone or pierced, the point moves half a radius in from the projectile,
  // overriding the shield distance above.
  if (shield <= 0 || strike.piercing) target.hitDistance = std::abs(roundToInt(e - target.radius / 2.0));
  // At e 0 the angle is undefined, so the previous angle is kept.
  if (e != 0) target.hitAngle = impactAngle(dx, dy, e);
  target.hitX = roundToInt(e * std::cos(target.hitAngle / kDegreesPerRadian) + target.x);
  target.hitY = roundToInt(e * std::sin(target.hitAngle / kDegreesPerRadian) + target.y);
}

}  // namespace

bool shieldsUp(const Tlod& target) { return target.opacity > kFullyShown || isFalchion(target); }

bool reachesTarget(const TForm1& form, const Tlod& target, double distance) {
  // Example: zoom 2, radius 30 reaches at 12.5 + 30, so a rounded distance up to 42 counts, and
  // only while the target's hull is above 0.
  return roundToInt(distance) <= kStrikingDistance / form.ZoomLevel + target.radius && target.hull > 0;
}

void registerHit(TForm1& form, const Strike& strike, std::int32_t Tlod::*playerHits) {
  Tlod& ship1 = form.Ships[1];
  if (strike.target == 1) ++ship1.hitsOnPlayer;
  if (strike.shooter == 1) ++(ship1.*playerHits);
  Tlod& target = form.Ships[strike.target];
  if (isFalchion(target)) target.opacity = 200;
}

// Masking wraps the relative bearing into 0..255, e.g. from 10 at heading 250 gives 16.
int struckShield(const Tlod& target, int from) { return facingShield((from - target.heading) & 255); }

void showImpact(TForm1& form, const Strike& strike, double shield, const HitSounds& sounds) {
  Tlod& target = form.Ships[strike.target];
  // A shielded, fully shown target keeps its previous flash and hit kind; only the sound and
  // impact point are redone.
  if (!(shield > 0 && target.opacity == kFullyShown)) {
    target.hitEffectFrame = 0;
    const bool throughShields = strike.piercing && target.className != special::kTessel;
    target.hitKind = hitKindFor(target, shield, throughShields);
  }
  const std::string_view sound = soundFor(target.hitKind, sounds);
  if (!sound.empty()) playAtDistance(form, sound, target.x, target.y);
  placeImpact(target, strike, shield);
}

void spillOver(TForm1& form, const Strike& strike, double& shield) {
  Tlod& target = form.Ships[strike.target];
  if (shield < 0) {
    // Example: shield -5 takes 5 from armour and leaves the shield at 0.
    target.armour += shield;
    shield = 0;
  }
  // Cloaked, a Falchion has no shields up; an aimed shot does less to its armour.
  if (isFalchion(target) && target.opacity < kFullyShown)
    target.armour -= (form.Ships[strike.shooter].targetSubsystem == 0 ? 3 : 2) * strike.damage;
  // Negative armour carries into the hull the same way.
  if (target.armour < 0) {
    target.hull += target.armour;
    target.armour = 0;
    breachHull(form, strike);
  }
}

void breachHull(TForm1& form, const Strike& strike) {
  hitResolution(form, strike.shooter, strike.target);
  if (form.EffectsLevel > 1 && !form.Ships[strike.shooter].warping) {
    // Only above effects level 1, and not while the shooter warps, does the target get a flare in
    // slot 1 + random(3), starting at a random frame.
    const int effect = 1 + form.random(3);
    form.Ships[strike.target].damageEffectFrame[effect] = byte(form.random(80));
  }
}

}  // namespace vx
