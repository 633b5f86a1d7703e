/*
 * Three-dimensional value noise. Each integer lattice point hashes, together with the seed, to a
 * value in [0, 1], and a point blends its eight surrounding corners along x, then y, then z with
 * eased weights. fractalNoise3 sums octaves of rising frequency and falling amplitude, then
 * divides by their total so the result stays in [0, 1]. ridgedNoise3 folds that sum about its
 * middle.
 */
#include "art/fx_noise3.h"

#include <cmath>

namespace vx::art {

namespace {

double lattice(int x, int y, int z, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                    std::uint32_t(z) * 3266489917u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits of the hash and scales them to [0, 1] inclusive.
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Easing makes the slope zero at each lattice plane, so the blend shows no creases there.
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double valueNoise3(const Vec3& p, std::uint32_t seed) {
  const int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y)), z0 = int(std::floor(p.z));
  const double fx = smooth(p.x - x0), fy = smooth(p.y - y0), fz = smooth(p.z - z0);
  const auto edge = [&](int dy, int dz) {
    const double a = lattice(x0, y0 + dy, z0 + dz, seed);
    return a + (lattice(x0 + 1, y0 + dy, z0 + dz, seed) - a) * fx;
  };
  const auto face = [&](int dz) {
    const double a = edge(0, dz);
    return a + (edge(1, dz) - a) * fy;
  };
  const double near = face(0);
  return near + (face(1) - near) * fz;
}

double fractalNoise3(const Vec3& p, std::uint32_t seed, int octaves, double persistence) {
  double sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    // Each octave is also shifted so lattice points never line up.
    sum += valueNoise3(p * frequency + Vec3{i * 17.3, i * 5.1, i * 11.7}, seed + std::uint32_t(i) * 101u) *
           amplitude;
    total += amplitude;
    amplitude *= persistence;
    frequency *= 2.03;
  }
  // octaves must be at least 1, otherwise total stays 0. With 3 octaves at persistence 0.5, total
  // is 1.75.
  return sum / total;
}

double ridgedNoise3(const Vec3& p, std::uint32_t seed, int octaves) {
  const double n = fractalNoise3(p, seed, octaves);
  // The ridge is 1 where n = 0.5 and 0 at either end; squaring narrows it.
  const double ridge = 1 - std::abs(2 * n - 1);
  return ridge * ridge;
}

}  // namespace vx::art
