#pragma once
// Deterministic randomness for generated art: the same picture on every build.
#include <cstdint>

namespace vx::art {

class ArtRandom {
 public:
  explicit ArtRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t next();
  double real();                          // [0, 1)
  double range(double low, double high);  // [low, high)
  int integer(int low, int high);         // low..high inclusive

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1] and its fractal sum, both repeatable by seed.
double valueNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, std::uint32_t seed, int octaves, double persistence = 0.5);

}  // namespace vx::art
