#pragma once
// A burst of glowing sparks thrown out from one point, slowed by drag and
// cooling as they fly: debris of explosions and armour hits.
#include <cstdint>
#include <span>
#include <vector>

#include "art/fx_light_field.h"

namespace vx::art {

struct SparkLook {
  int count = 16;
  double minReach = 0.5, maxReach = 1;  // distance flown by the end, in burst radii
  double drag = 3;                      // > 0: how early the sparks slow down
  double minLife = 0.5, maxLife = 1;    // fraction of the animation a spark glows
  double trail = 0.12;                  // streak length, as animation time
  double width = 0.8;                   // streak half-width in pixels
  std::span<const RampStop> heat;       // colour by remaining heat, 1 = fresh
};

class SparkBurst {
 public:
  SparkBurst(const SparkLook& look, std::uint64_t seed);

  // The burst at animation time t in [0, 1], centred at (cx, cy); a distance
  // of one burst radius is rx pixels across and ry pixels down.
  void paint(LightField& field, double t, double cx, double cy, double rx, double ry) const;

 private:
  struct Spark {
    double dirX, dirY, reach, life, brightness;
  };
  double travelled(double t) const;

  SparkLook look_;
  std::vector<Spark> sparks_;
};

}  // namespace vx::art
