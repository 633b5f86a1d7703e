/*
 * Derives values from a ship's size and build. The hit radius comes from the sprite size, engine
 * trails are reset to each engine point rotated by the heading, and strength is the sum of
 * shields, armour and hull, with fixed values for listed classes.
 */
#include "ships/ship_geometry.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "state/named_classes.h"
#include "state/rounding.h"
#include "state/trig256.h"

namespace vx {

std::int32_t shipRadius(const Tlod& ship, int spriteWidth, int spriteHeight) {
  if (special::isCube(ship.className))
    return roundToInt(std::sqrt(double(spriteWidth) * spriteWidth + double(spriteHeight) * spriteHeight) / 2);
  return std::max(spriteWidth, spriteHeight) / 2 + 10;
}

void resetEngineTrails(Tlod& ship) {
  for (int e = 1; e <= 3; ++e) {
    const int angle = ship.enginePointAngle[e] + ship.heading;
    const int x = roundToInt(Cos256(angle) * ship.enginePointRadius[e] + ship.x);
    const int y = roundToInt(Sin256(angle) * ship.enginePointRadius[e] + ship.y);
    // Every history entry is set to the same point, so the trail starts collapsed there instead of
    // streaking from older positions.
    ship.trailX[e].fill(x);
    ship.trailY[e].fill(y);
  }
}

namespace {

struct FixedStrength {
  std::string_view className;
  std::int32_t strength;
};

constexpr FixedStrength kFixedStrengths[] = {
    {special::kTransport, 40},       {special::kBioship, 250000},
    {special::kAugury, 120000},      {special::kWayfarer, 2000000},
    {special::kTessel, 4000000},
};

}  // namespace

std::int32_t shipStrength(const Tlod& ship) {
  for (const auto& fixed : kFixedStrengths)
    if (ship.className == fixed.className) return fixed.strength;
  return roundToInt(ship.shield[1] + ship.shield[2] + ship.shield[3] + ship.shield[4] +
                    ship.armour + ship.hull);
}

}  // namespace vx
