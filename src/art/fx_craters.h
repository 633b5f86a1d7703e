#pragma once
// Impact craters scattered over a unit sphere: relief for airless worlds.
#include <cstdint>
#include <vector>

#include "art/fx_vector.h"

namespace vx::art {

class CraterField {
 public:
  // Crater radii (in radians of arc) follow a power law: many small, few large.
  CraterField(int count, double minRadius, double maxRadius, std::uint64_t seed);

  // Relief at the unit vector p: bowls dip below 0, raised rims stand above.
  double height(const Vec3& p) const;

 private:
  struct Crater {
    Vec3 centre;
    double radius, depth, reachCos;
  };
  std::vector<Crater> craters_;
};

}  // namespace vx::art
