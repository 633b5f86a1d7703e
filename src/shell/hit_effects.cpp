/*
 * For each ship with a pending hit, draws one frame of the flash per call. The flash sits
 * hitDistance from the ship along hitAngle. The picture is chosen by hit kind and by faction
 * colour. After its last frame the ship goes back to kNoHit.
 */
#include "shell/hit_effects.h"

#include <cmath>

#include "state/rounding.h"

namespace vx {

namespace {

enum HitKind : byte { kNoHit = 1, kShieldHit = 2, kArmourHit = 3, kHullHit = 4 };
enum Effect { kShieldBlue = 9, kShieldGreen = 10, kShieldYellowGreen = 11, kSparks = 14, kSmallExplosion = 15,
              kSmallExplosionGreen = 16, kSparksGreen = 18 };
constexpr int kLastFrame = 15;
constexpr double kDegreesPerRadian = 57;  // the game's own approximation

int shieldEffect(const Tlod& ship) {
  if (ship.factionCode == 2) return kShieldYellowGreen;
  if (ship.factionCode == 3 || ship.factionCode == 5) return kShieldGreen;
  return kShieldBlue;
}

}  // namespace

bool burnsGreen(const Tlod& ship) {
  return ship.factionCode == 2 || ship.factionCode == 3 || ship.factionCode == 5;
}

void drawHitEffects(TForm1& form) {
  for (int n = 1; n <= form.ShipCount; ++n) {
    Tlod& ship = form.Ships[n];
    // Only kinds 2 to 4 draw, so kNoHit and any other value are passed over.
    if (ship.hitKind < kShieldHit || ship.hitKind > kHullHit) continue;
    // For example, hitAngle 90 and distance 10 give 90/57 ≈ 1.579 radians. The cosine there is
    // about -0.008, so hitX rounds to x. The sine is about 1, so hitY is y + 10.
    ship.hitX = roundToInt(std::cos(ship.hitAngle / kDegreesPerRadian) * ship.hitDistance + ship.x);
    ship.hitY = roundToInt(std::sin(ship.hitAngle / kDegreesPerRadian) * ship.hitDistance + ship.y);
    const int effect = ship.hitKind == kShieldHit  ? shieldEffect(ship)
                       : ship.hitKind == kArmourHit ? (burnsGreen(ship) ? kSparksGreen : kSparks)
                                                    : (burnsGreen(ship) ? kSmallExplosionGreen : kSmallExplosion);
    // The flash shrinks as ZoomLevel grows. At zoom 2 a shield flash is 16 pixels square and a
    // hull or armour hit 32, centred on the hit point.
    const int size = roundToInt((ship.hitKind == kShieldHit ? 32.0 : 64.0) / form.ZoomLevel);
    const int left = ship.hitX - size / 2, top = ship.hitY - size / 2;
    form.ImageListParticles[effect].stretchDraw(form.Draw.surface(), {left, top, left + size, top + size},
                                               ship.hitEffectFrame);
    // Frames 0 to 15 each show for one call, sixteen calls in all.
    if (++ship.hitEffectFrame > kLastFrame) {
      ship.hitEffectFrame = 0;
      ship.hitKind = kNoHit;
    }
  }
}

}  // namespace vx
