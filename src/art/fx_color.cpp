/*
 * Samples piecewise-linear colour ramps and folds over-bright light back into 0..1 by spilling the
 * excess into the other channels.
 */
#include "art/fx_color.h"

namespace vx::art {

Rgb sampleRamp(std::span<const RampStop> stops, double t) {
  if (stops.empty()) return {};
  if (t <= stops.front().at) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const RampStop& low = stops[i - 1];
      const RampStop& high = stops[i];
      const double span = high.at - low.at;
      // Stops 0 and 1 at t = 0.25 give a 25% mix. Two stops at the same `at` return the higher
      // one's colour.
      return span > 0 ? mix(low.color, high.color, (t - low.at) / span) : high.color;
    }
  }
  return stops.back().color;
}

Rgb burnOut(const Rgb& light) {
  const auto over = [](double v) { return std::max(0.0, v - 1); };
  // Light (1.4, 0.6, 0.2) spills 0.2 into every channel and becomes (1, 0.8, 0.4).
  const double spill = 0.5 * (over(light.r) + over(light.g) + over(light.b));
  return {clamp01(light.r + spill), clamp01(light.g + spill), clamp01(light.b + spill)};
}

}  // namespace vx::art
