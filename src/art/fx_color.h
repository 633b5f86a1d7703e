#pragma once
// Colour as light for per-pixel painting: values add up and may exceed 1
// (hot cores burn out to white when the picture is stored), and ramps map a
// scalar such as heat, density or height to a colour.
#include <algorithm>
#include <cmath>
#include <span>

namespace vx::art {

struct Rgb {
  double r = 0, g = 0, b = 0;

  constexpr Rgb& operator+=(const Rgb& o) {
    r += o.r;
    g += o.g;
    b += o.b;
    return *this;
  }
  constexpr Rgb& operator*=(double k) {
    r *= k;
    g *= k;
    b *= k;
    return *this;
  }
};

constexpr Rgb operator+(Rgb a, const Rgb& b) { return a += b; }
constexpr Rgb operator-(const Rgb& a, const Rgb& b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
constexpr Rgb operator*(Rgb a, double k) { return a *= k; }
constexpr Rgb operator*(double k, Rgb a) { return a *= k; }
constexpr Rgb operator*(const Rgb& a, const Rgb& b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

// An 8-bit colour as light of strength 1.
constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

constexpr Rgb mix(const Rgb& a, const Rgb& b, double t) { return a + (b - a) * t; }
constexpr double maxChannel(const Rgb& c) { return std::max({c.r, c.g, c.b}); }
constexpr double luminance(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

constexpr double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
constexpr double square(double v) { return v * v; }
constexpr double lerp(double a, double b, double t) { return a + (b - a) * t; }

// 0 at edge0, 1 at edge1 (either order), smooth in between.
constexpr double smoothstep(double edge0, double edge1, double x) {
  const double t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

struct RampStop {
  double at;
  Rgb color;
};

// Piecewise-linear colour ramp over stops sorted by `at`; clamps outside.
Rgb sampleRamp(std::span<const RampStop> stops, double t);

// Light above 1 in one channel spills into the others, so an over-driven
// orange core turns yellow-white as a real hot flame does; the result is 0..1.
Rgb burnOut(const Rgb& light);

}  // namespace vx::art
