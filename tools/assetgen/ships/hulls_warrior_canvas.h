#pragma once
// From hull coordinates to the sprite's pixels: blueprints work in units of
// the hull's length, mounts in pixels from the sprite's centre.
#include <cmath>
#include <vector>

#include "art/menu_metalwork.h"
#include "assetgen/ships/hulls_warrior_blueprint.h"

namespace vx::assetgen::ships::warrior {

struct Canvas {
  double length;
  double centreX, centreY;
  // Scale of plate relief, seams and mounts: they grow slower than the hull
  // so small ships stay legible and big ones do not turn lumpy.
  double detail() const { return std::sqrt(length / 100); }

  art::Point2 pixel(Vec2 fromCentre) const { return {centreX + fromCentre.x, centreY + fromCentre.y}; }
  art::Point2 at(Vec2 unit) const { return pixel({unit.x * length, unit.y * length}); }
  std::vector<art::Point2> at(const Path& unit) const {
    std::vector<art::Point2> out;
    out.reserve(unit.size());
    for (const Vec2& p : unit) out.push_back(at(p));
    return out;
  }
};

}  // namespace vx::assetgen::ships::warrior
