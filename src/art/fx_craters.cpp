#include "art/fx_craters.h"

#include <cmath>
#include <numbers>

#include "art/noise.h"

namespace vx::art {

namespace {

Vec3 randomDirection(ArtRandom& random) {
  const double z = random.range(-1, 1);
  const double angle = random.range(0, 2 * std::numbers::pi);
  const double ring = std::sqrt(1 - z * z);
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// A bowl that dips to -1 at the centre and a rim that rises just outside it.
double craterProfile(double s) {
  const double bowl = s < 1 ? -(1 - s * s) : 0;
  const double rim = 0.35 * std::exp(-(s - 1) * (s - 1) / 0.04);
  return bowl + rim;
}

}  // namespace

CraterField::CraterField(int count, double minRadius, double maxRadius, std::uint64_t seed) {
  ArtRandom random(seed);
  craters_.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const double radius = minRadius * std::pow(maxRadius / minRadius, std::pow(random.real(), 2.5));
    // Influence ends where the rim has faded, 1.6 radii out.
    craters_.push_back({randomDirection(random), radius, radius * random.range(0.5, 0.9),
                        std::cos(std::min(1.6 * radius, std::numbers::pi))});
  }
}

double CraterField::height(const Vec3& p) const {
  double sum = 0;
  for (const Crater& crater : craters_) {
    const double along = dot(p, crater.centre);
    if (along < crater.reachCos) continue;
    sum += crater.depth * craterProfile(std::acos(std::min(1.0, along)) / crater.radius);
  }
  return sum;
}

}  // namespace vx::art
