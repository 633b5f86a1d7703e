#pragma once
// The game's arithmetic conventions: round() goes to the nearest integer with
// halves to even; percentages are taken against a stored one-percent value.
#include <cmath>
#include <limits>

namespace vx {

inline int roundToInt(double x) {
  const double r = std::nearbyint(x);  // default rounding mode: halves to even
  if (!(r > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(r < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(r);
}

// value / onePercent, or 0 for a quantity the ship never had.
inline double percentOf(double value, double onePercent) {
  return onePercent != 0 ? value / onePercent : 0.0;
}

}  // namespace vx
