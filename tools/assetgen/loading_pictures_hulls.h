#pragma once
// The hull designs of the loading pictures' ships, in ship space: the nose at
// x = 0.5, the tail at -0.5, y across (starboard positive).
#include <span>

#include "assetgen/loading_pictures_ships.h"

namespace vx::assetgen::loading {

struct Point {
  double x, y;
};

// The starboard half of a hull's outline from nose to tail (mirrored for the
// port side) and where its parts sit.
struct HullDesign {
  std::span<const Point> outline;
  std::span<const Point> engines;      // mirrored unless on the centre line
  Point navLight;                      // mirrored: red to port, green to starboard
  double bridge;                       // x of the bridge dome
  std::span<const double> panelLines;  // x of plating seams
  std::span<const Point> pods;         // cargo pods: x of front and back edges
  double podWidth;
  std::span<const Point> turrets;  // mirrored unless on the centre line
};

const HullDesign& designOf(Hull hull);

}  // namespace vx::assetgen::loading
