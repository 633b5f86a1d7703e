/*
 * Builds Curve functions of time: breakpoint curves, linear for ramp and geometric for sweep, an
 * attack-then-halving envelope, and wrappers that modulate or scale another curve. Each returned
 * lambda owns its parameters and any moved-in base curve.
 */
#include "assets/sound_synth_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vx::synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A breakpoint curve; `interpolate` blends two values by a fraction 0..1.
template <typename Interpolate>
Curve breakpoints(std::initializer_list<Point> list, Interpolate interpolate) {
  // upper_bound needs the points in ascending seconds; an empty list gives 0.
  return [points = std::vector<Point>(list), interpolate](double t) {
    if (points.empty()) return 0.0;
    const auto next = std::ranges::upper_bound(points, t, {}, &Point::seconds);
    if (next == points.begin()) return points.front().value;
    if (next == points.end()) return points.back().value;
    const Point& before = *(next - 1);
    // With points (0, 1) and (2, 3) and t = 0.5, next is the second point and fraction is 0.25, so
    // ramp gives 1.5.
    const double fraction = (t - before.seconds) / (next->seconds - before.seconds);
    return interpolate(before.value, next->value, fraction);
  };
}

}  // namespace

Curve constant(double value) {
  return [value](double) { return value; };
}

Curve ramp(std::initializer_list<Point> points) {
  return breakpoints(points, [](double a, double b, double f) { return a + (b - a) * f; });
}

Curve sweep(std::initializer_list<Point> points) {
  // From 100 to 400 at f = 0.5 this gives 100 * 2 = 200.
  return breakpoints(points, [](double a, double b, double f) { return a * std::pow(b / a, f); });
}

Curve decay(double attack, double halfLife) {
  return [attack, halfLife](double t) {
    // The curve reaches 1 at t = attack; with halfLife 0.1 it is 0.5 at attack + 0.1.
    if (t < attack) return t / attack;
    return std::exp2(-(t - attack) / halfLife);
  };
}

Curve wobble(Curve base, double rateHz, double depth) {
  return [base = std::move(base), rateHz, depth](double t) {
    return base(t) * (1 + depth * std::sin(kTwoPi * rateHz * t));
  };
}

Curve pulses(double rateHz, double depth) {
  // Dips come at t = 0 and every 1 / rateHz: depth 0.4 at 2 Hz gives 0.6 at 0, 0.5 and 1 s, and 1
  // at 0.25 s.
  return [rateHz, depth](double t) { return 1 - depth * 0.5 * (1 + std::cos(kTwoPi * rateHz * t)); };
}

Curve scaled(Curve base, double factor) {
  return [base = std::move(base), factor](double t) { return base(t) * factor; };
}

}  // namespace vx::synth
