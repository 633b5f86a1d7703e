#include "state/bearing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx {

namespace {

constexpr double kStepsPerRadian = 128 / std::numbers::pi;
// The beams' own conversion, slightly off 128 / pi; kept for identical aiming.
constexpr double kArcsineStepsPerRadian = 100 / 2.453125;

// A sine or cosine from two coordinates, kept inside [-1, 1] against rounding.
double ratio(double part, double distance) { return std::clamp(part / distance, -1.0, 1.0); }

}  // namespace

double bearingTo(double px, double py, double qx, double qy) {
  // The arcsine alone cannot tell the four quadrants apart, and on the axes
  // none of the quadrant corrections applies, so those take their exact value.
  if (px == qx && py == qy) return 0;
  if (px == qx) return qy > py ? 64 : 192;
  if (py == qy) return qx > px ? 0 : 128;
  const double m = std::asin(ratio(py - qy, std::hypot(qx - px, qy - py))) * kArcsineStepsPerRadian;
  if (px < qx) return py < qy ? -m : 256 - m;
  return m + 128;
}

double relativeBearing(double bearing, int heading) {
  const double relative = bearing - heading;
  return relative < 0 ? relative + 256 : relative;
}

int facingShield(double z) {
  if (z > 32 && z < 96) return 2;
  if (z > 96 && z < 160) return 4;
  if (z > 160 && z < 224) return 3;
  if (z > 224 || z < 32) return 1;
  return 0;
}

double arcBearing(double dx, double dy) {
  const double distance = std::hypot(dx, dy);
  if (distance == 0) return 0;
  const double angle = std::acos(ratio(dx, distance)) * kStepsPerRadian;
  // Straight along +x is 0, not 256: a torpedo flying dead on would
  // otherwise wobble a step to each side of its target.
  return dy >= 0 ? angle : 256 - angle;
}

}  // namespace vx
