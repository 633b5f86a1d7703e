/*
 * Seeded randomness and noise for art: ArtRandom steps a 64-bit state and maps each output to
 * reals, ranges and integers. valueNoise eases between hashed values at integer lattice points,
 * and fractalNoise sums octaves of it.
 */
#include "art/noise.h"

#include <cmath>

namespace vx::art {

std::uint64_t ArtRandom::next() {  // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and scales them into [0, 1).
double ArtRandom::real() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double ArtRandom::range(double low, double high) { return low + (high - low) * real(); }

int ArtRandom::integer(int low, int high) {
  return low + int(next() % std::uint64_t(high - low + 1));
}

namespace {

double lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = smooth(x - x0), fy = smooth(y - y0);
  const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
  const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
  // A smoothstepped bilinear blend: x = 2.5 gives fx = smooth(0.5) = 0.5, halfway between lattice
  // columns 2 and 3.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double fractalNoise(double x, double y, std::uint32_t seed, int octaves, double persistence) {
  double sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int i = 0; i < octaves; ++i) {
    // Each octave doubles the frequency, scales the amplitude by persistence and moves the seed by
    // 101. Dividing by total keeps the result in [0, 1].
    sum += valueNoise(x * frequency, y * frequency, seed + std::uint32_t(i) * 101u) * amplitude;
    total += amplitude;
    amplitude *= persistence;
    frequency *= 2;
  }
  return sum / total;
}

}  // namespace vx::art
