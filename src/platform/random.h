#pragma once
// The run's one random generator.
#include <cstdint>
#include <random>

namespace vx {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 0) : engine_(seed) {}
  void seed(std::uint32_t seed) { engine_.seed(seed); }
  // Uniform integer 0..n-1 (0 when n < 1).
  int operator()(int n);
  // Uniform real in [0, 1).
  double real();

 private:
  std::mt19937 engine_;
};

std::uint32_t clockSeed();

}  // namespace vx
